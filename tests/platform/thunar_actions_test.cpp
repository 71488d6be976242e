/*
 * Tests the edits made to a user's Thunar actions file. withOwnThunarActions inserts one action
 * block per MenuItem into the XML text, ownThunarActions finds those blocks again and says whether
 * each one is unchanged, and withoutOwnThunarActions takes them out. Adding and then removing must
 * give back the user's text byte for byte, and adding a second time must change nothing. Blocks
 * the user edited are kept on both adding and removing, and their modes are reported in keptModes.
 */
#include "platform/thunar_actions.h"

#include <gtest/gtest.h>

namespace tessaline::platform {
namespace {

constexpr std::string_view kProgram = "/usr/bin/tessaline";

// A user's file as Thunar writes it, with an action of the user's own.
constexpr std::string_view kUsers =
    "<?xml encoding=\"UTF-8\" version=\"1.0\"?>\n"
    "<actions>\n"
    "<action>\n"
    "\t<icon>utilities-terminal</icon>\n"
    "\t<name>Open Terminal Here</name>\n"
    "\t<unique-id>1234-1</unique-id>\n"
    "\t<command>exo-open --working-directory %f --launch TerminalEmulator</command>\n"
    "\t<description>Example for a custom action</description>\n"
    "\t<patterns>*</patterns>\n"
    "\t<startup-notify/>\n"
    "\t<directories/>\n"
    "</action>\n"
    "<!-- <action><unique-id>tessaline-removpart-0</unique-id></action> -->\n"
    "</actions>\n";

// Each item pairs a mode, as passed after --hand-over, with a caption; the mode comes back
// lowercased in own[i].mode and in keptModes.
const std::vector<MenuItem> kItems = {{"Removpart", "Remove"}, {"Savesomes", "Save & go"}};

TEST(ThunarActions, OwnActionsGoInBesideTheUsersAndOutByteForByte) {
  const std::optional<ThunarEdit> added = withOwnThunarActions(kUsers, kProgram, kItems);
  ASSERT_TRUE(added);
  EXPECT_TRUE(added->keptModes.empty());
  const std::string& xml = added->xml;
  // Everything before the user's end tag survives unchanged, so the new blocks go in just ahead of
  // </actions>.
  EXPECT_TRUE(xml.starts_with(kUsers.substr(0, kUsers.find("</actions>"))));
  EXPECT_TRUE(xml.ends_with("</action>\n</actions>\n"));
  // The program path is single-quoted for the shell, and those quotes are written as XML entities;
  // %F follows the -- separator.
  EXPECT_NE(xml.find("<command>&apos;/usr/bin/tessaline&apos; --hand-over Removpart -- "
                     "%F</command>"),
            std::string::npos);
  EXPECT_NE(xml.find("<name>Tessaline: Save &amp; go</name>"), std::string::npos);
  const std::vector<OwnThunarAction> own = ownThunarActions(xml);
  // Only two own actions are found: the unique-id inside the user's XML comment is not counted.
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0].mode, "removpart");
  EXPECT_TRUE(own[0].unchanged && own[1].unchanged);

  // Again: the same file, no second set.
  EXPECT_EQ(withOwnThunarActions(xml, kProgram, kItems)->xml, xml);
  // Out again: the user's file as it was.
  const ThunarEdit removed = withoutOwnThunarActions(xml);
  EXPECT_EQ(removed.xml, kUsers);
  EXPECT_TRUE(removed.keptModes.empty());
}

TEST(ThunarActions, AnActionTheUserEditedStays) {
  std::string xml = withOwnThunarActions(kUsers, kProgram, kItems)->xml;
  const std::size_t name = xml.find("Tessaline: Remove");
  // 17 is the length of "Tessaline: Remove", so the caption becomes the user's own text and the
  // block no longer matches what would be generated.
  xml.replace(name, 17, "Rename with Tessaline");
  // Adding again with another program path rewrites the untouched block with the new path, but
  // keeps the edited block and names its mode.
  const ThunarEdit again = *withOwnThunarActions(xml, "/opt/tessaline", kItems);
  EXPECT_EQ(again.keptModes, std::vector<std::string>{"removpart"});
  EXPECT_NE(again.xml.find("Rename with Tessaline"), std::string::npos);
  EXPECT_EQ(again.xml.find("Tessaline: Remove"), std::string::npos);  // no second one
  EXPECT_NE(again.xml.find("&apos;/opt/tessaline&apos; --hand-over Savesomes"), std::string::npos);

  const ThunarEdit removed = withoutOwnThunarActions(again.xml);
  EXPECT_EQ(removed.keptModes, std::vector<std::string>{"removpart"});
  EXPECT_NE(removed.xml.find("Rename with Tessaline"), std::string::npos);
  EXPECT_EQ(removed.xml.find("Savesomes"), std::string::npos);
}

TEST(ThunarActions, ThunarsOwnFieldCodesAreEscaped) {
  const std::string block = thunarActionBlock("/opt/100%/tessaline", kItems[0]);
  // Thunar reads % as the start of a field code such as %F, so a literal % in the path is doubled.
  EXPECT_NE(block.find("<command>&apos;/opt/100%%/tessaline&apos; --hand-over"), std::string::npos);
}

TEST(ThunarActions, AFileWithoutItsEndIsLeftAlone) {
  // Without a closing </actions> there is no place to insert the blocks, so the result is empty
  // rather than a guessed edit.
  EXPECT_FALSE(withOwnThunarActions("<actions>\n<action>", kProgram, kItems));
  EXPECT_FALSE(withOwnThunarActions("", kProgram, kItems));
  // On one line: the blocks go before the end tag, and come out again.
  const std::string_view oneLine = "<actions><action><name>x</name></action></actions>";
  const std::string xml = withOwnThunarActions(oneLine, kProgram, kItems)->xml;
  EXPECT_EQ(withoutOwnThunarActions(xml).xml, oneLine);
}

}  // namespace
}  // namespace tessaline::platform
