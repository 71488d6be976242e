/*
 * Maps each key of the settings file's Option section onto an AppSettings member through one table
 * of Field records holding member pointers, a value kind and, for numbers, a range. setAppSetting
 * parses and stores a text value and appSettingValue formats one back, both finding the record by
 * a case-insensitive key match. The table's order is the save order, and the added mark splits it
 * into the two key lists.
 */
#include "config/app_settings.h"

#include <algorithm>
#include <cstdint>

#include "config/ini_file.h"
#include "platform/number_text.h"
#include "platform/utf.h"

namespace tessaline::config {
namespace {

enum class Kind { Flag, Number, Text, OptionalText };

// One key of section "Option" and the field of AppSettings behind it.
struct Field {
  std::u16string_view key;
  Kind kind;
  // Only the pointer matching the kind is set; Text and OptionalText records carry neither, and
  // their member is chosen by kind in the functions below.
  bool AppSettings::*flag = nullptr;
  int AppSettings::*number = nullptr;
  // Left at 0 for flags, where no range applies.
  int min = 0, max = 0;
  bool added = false;  // one of addedAppSettingKeys
};

Field flag(std::u16string_view key, bool AppSettings::*member) {
  return {key, Kind::Flag, member};
}

Field addedFlag(std::u16string_view key, bool AppSettings::*member) {
  Field field = flag(key, member);
  field.added = true;
  return field;
}

Field number(std::u16string_view key, int AppSettings::*member, int min, int max) {
  return {key, Kind::Number, nullptr, member, min, max};
}

// In the order the settings are saved.
const std::vector<Field>& fields() {
  // Built once on first use; the key lists and every lookup read this same vector.
  static const std::vector<Field> kFields = {
      flag(u"Options1", &AppSettings::options1),
      flag(u"Options2", &AppSettings::options2),
      flag(u"Options3", &AppSettings::options3),
      flag(u"Autocopy", &AppSettings::autocopy),
      flag(u"Capevery", &AppSettings::capevery),
      flag(u"Confirm", &AppSettings::confirm),
      number(u"Prenum", &AppSettings::prenum, 1, 1000),
      number(u"Listnum", &AppSettings::listnum, 0, 100),
      number(u"Foldernum", &AppSettings::foldernum, 0, 30),
      flag(u"Contextmenu", &AppSettings::contextmenu),
      flag(u"Endsound", &AppSettings::endsound),
      flag(u"PreviewMax", &AppSettings::previewMax),
      flag(u"Checkbox", &AppSettings::checkbox),
      flag(u"Showguide", &AppSettings::showguide),
      flag(u"Showhiddenfile", &AppSettings::showhiddenfile),
      flag(u"Showsysfile", &AppSettings::showsysfile),
      {u"Language", Kind::Text},
      {u"Icon", Kind::OptionalText},
      flag(u"Registereddll", &AppSettings::registereddll),
      addedFlag(u"Naturalsort", &AppSettings::naturalsort),
  };
  return kFields;
}

const Field* findField(std::u16string_view key) {
  for (const Field& field : fields()) {
    if (sameIniName(field.key, key)) return &field;
  }
  return nullptr;
}

std::u16string unknownKeyText(std::u16string_view key) {
  std::u16string text = u"unknown setting \"" + std::u16string(key) + u"\"; the settings are ";
  for (const Field& field : fields()) {
    // Compares by text, so only the first key goes without a leading comma.
    if (field.key != fields().front().key) text += u", ";
    text += field.key;
  }
  return text;
}

std::u16string notANumberText(const Field& field, std::u16string_view value) {
  std::u16string text = u"the value \"" + std::u16string(value) + u"\" of " +
                        std::u16string(field.key) + u" is not a whole number";
  // The range is given only for numbers, since a flag accepts any integer.
  if (field.kind == Kind::Number) {
    text += u" (" + platform::decimalText(field.min) + u" to " + platform::decimalText(field.max) +
            u")";
  }
  return text;
}

}  // namespace

namespace {

std::vector<std::u16string_view> keysOf(bool added) {
  std::vector<std::u16string_view> keys;
  for (const Field& field : fields()) {
    if (field.added == added) keys.push_back(field.key);
  }
  return keys;
}

}  // namespace

const std::vector<std::u16string_view>& appSettingKeys() {
  // Cached on the first call, so callers may keep the returned reference.
  static const std::vector<std::u16string_view> kKeys = keysOf(false);
  return kKeys;
}

const std::vector<std::u16string_view>& addedAppSettingKeys() {
  static const std::vector<std::u16string_view> kKeys = keysOf(true);
  return kKeys;
}

std::optional<std::u16string> setAppSetting(AppSettings& settings, std::u16string_view key,
                                            std::u16string_view value) {
  const Field* field = findField(key);
  if (!field) return unknownKeyText(key);
  switch (field->kind) {
    case Kind::Text:
      settings.language = value;
      return std::nullopt;
    case Kind::OptionalText:
      settings.icon = value.empty() ? std::nullopt : std::optional<std::u16string>(value);
      return std::nullopt;
    case Kind::Flag:
    case Kind::Number:
      break;
  }
  // Blanks around the value are trimmed before parsing; a failure leaves the setting unchanged.
  const std::optional<std::int64_t> parsed = parseIniInteger(value);
  if (!parsed) return notANumberText(*field, value);
  if (field->kind == Kind::Flag) {
    // Any non-zero integer sets the flag: "2" and "-1" both read as true.
    settings.*field->flag = *parsed != 0;
  } else {
    // Out-of-range numbers are clamped rather than refused, e.g. Prenum "5000" stores 1000 and
    // Listnum "-3" stores 0; clamping in 64 bits first keeps the narrowing cast exact.
    settings.*field->number =
        static_cast<int>(std::clamp<std::int64_t>(*parsed, field->min, field->max));
  }
  return std::nullopt;
}

std::optional<std::u16string> appSettingValue(const AppSettings& settings,
                                              std::u16string_view key) {
  const Field* field = findField(key);
  if (!field) return std::nullopt;
  switch (field->kind) {
    case Kind::Flag:
      // Flags are always written back as "1" or "0", whatever integer was read.
      return settings.*field->flag ? u"1" : u"0";
    case Kind::Number:
      return platform::decimalText(settings.*field->number);
    case Kind::Text:
      return settings.language;
    case Kind::OptionalText:
      // An unset icon gives nullopt, the same result as an unknown key, while an empty language
      // gives an empty text.
      return settings.icon;
  }
  return std::nullopt;
}

}  // namespace tessaline::config
