// The options dialog and the new name list editor driven as a user would,
// from the main window's Options button: every tab's controls, OK and a
// restart, every other way of closing, Default, the number boxes, the
// histories, the language and the icon set chosen while the program runs.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "clipped_captions.h"
#include "config/settings_store.h"
#include "platform/process_environment.h"
#include "ui/common/qt_text.h"
#include "ui/editor/editor_ports.h"
#include "ui/editor/editor_window.h"
#include "ui/main/file_list_model.h"
#include "ui_test_world.h"

using tessaline::config::AppSettings;
using tessaline::testing::RecordingMessages;
using tessaline::ui::toQString;
using tessaline::ui::toU16;
using Answer = tessaline::platform::Messages::Answer;

namespace {

// The desktop's side: records what it was asked to do.
class RecordingDesktop : public tessaline::platform::DesktopIntegration {
 public:
  bool extensionAvailable() const override { return true; }
  Result registerExtension(const std::vector<MenuEntry>&) override {
    calls << QStringLiteral("register");
    return {};
  }
  Result unregisterExtension() override {
    calls << QStringLiteral("unregister");
    return {};
  }
  Result createDesktopShortcut() override {
    calls << QStringLiteral("shortcut");
    return {};
  }
  std::optional<std::u16string> desktopFolder() const override { return std::nullopt; }
  std::u16string_view launcherExtension() const override { return u".desktop"; }
  bool renameLauncher(std::u16string_view, std::u16string_view) override { return false; }
  QStringList calls;
};

// The main window and the editor over a temporary program folder (its
// Languages and Icons) and a temporary data folder; the dialogs the main
// window runs are shown and handed to the test's hands.
class OptionsWorld {
 public:
  OptionsWorld() : system(tessaline::platform::makeSystemServices()) {
    auto environment = std::make_unique<tessaline::platform::FixedEnvironment>();
    environment->executable = toU16(programDir.filePath(QStringLiteral("tessaline")));
    system.environment = std::move(environment);
    auto recording = std::make_unique<RecordingDesktop>();
    desktop = recording.get();
    system.desktop = std::move(recording);
    dialogs.onModal = [this](QDialog& dialog) { run(dialog); };
  }

  static void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile out(path);
    if (out.open(QIODevice::WriteOnly)) out.write(bytes);
  }
  static QByteArray read(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<none>");
  }
  QString data(const QString& name) const { return dataDir.filePath(name); }
  QString program(const QString& name) const { return programDir.filePath(name); }

  // The program starts (again) over the same folders.
  void start() {
    editor.reset();
    window.reset();
    session.reset();
    tessaline::session::StartOptions options;
    options.dataDir = toU16(dataDir.path() + QLatin1Char('/'));
    session = std::make_unique<tessaline::session::AppSession>(system, messages, options);
    window = std::make_unique<tessaline::ui::MainWindow>(
        *session, tessaline::ui::MainWindowPorts{messages, dialogs, slot, actions});
    // The editor first: it shows the new names the settings load brings.
    editor =
        std::make_unique<tessaline::ui::TForm1>(*session, *window, messages, editorDialogs, false);
    slot.attach(*editor);
    window->loadSettings();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }

  // Clicks the Options button; hands acts in the dialog while it shows.
  void options(std::function<void(QDialog&)> hands) {
    onOptions = std::move(hands);
    QTest::mouseClick(mainChild<QToolButton>("SpeedButton30"), Qt::LeftButton);
  }

  template <typename T>
  T* mainChild(const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
  }

  QTemporaryDir programDir, dataDir, filesDir;
  tessaline::platform::SystemServices system;
  RecordingDesktop* desktop = nullptr;
  RecordingMessages messages{true};
  tessaline::testing::FakeDialogs dialogs;
  tessaline::testing::FakeActions actions;
  tessaline::ui::EditorSlot slot;
  tessaline::ui::PlainEditorDialogs editorDialogs;
  std::unique_ptr<tessaline::session::AppSession> session;
  std::unique_ptr<tessaline::ui::MainWindow> window;
  std::unique_ptr<tessaline::ui::TForm1> editor;
  std::function<void(QDialog&)> onOptions;
  std::function<void(QDialog&)> onNewNames;  // the new name list editor

 private:
  // A modal dialog is shown as exec() would show it, then the test acts.
  void run(QDialog& dialog) {
    dialog.show();
    // The click that opened it may still bring its window to the front.
    if (!QTest::qWaitForWindowExposed(&dialog)) qWarning("dialog not shown");
    QCoreApplication::processEvents();
    dialog.activateWindow();
    if (!QTest::qWaitForWindowActive(&dialog)) qWarning("dialog not active");
    const auto& hands = dialog.objectName() == QStringLiteral("TForm8") ? onNewNames : onOptions;
    if (hands) hands(dialog);
    if (dialog.isVisible()) qWarning("%s left open", qPrintable(dialog.objectName()));
  }
};

template <typename T>
T* in(QWidget& dialog, const char* name) {
  T* found = dialog.findChild<T*>(QString::fromLatin1(name));
  if (!found) qFatal("no control %s", name);
  return found;
}

QTabWidget* tabs(QDialog& dialog) {
  return in<QTabWidget>(dialog, "PageControl1");
}

// Clicks the tab's title.
void showTab(QDialog& dialog, int tab) {
  QTabBar* bar = tabs(dialog)->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

// The control that has the keyboard, or the dialog when none of its own has.
QWidget* focused(QDialog& dialog) {
  QWidget* focus = QApplication::focusWidget();
  return focus && focus->window() == &dialog ? focus : &dialog;
}

// Clicks a check box on its mark.
void click(QDialog& dialog, const char* name) {
  auto* box = in<QAbstractButton>(dialog, name);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void press(QDialog& dialog, const char* button) {
  QTest::mouseClick(in<QAbstractButton>(dialog, button), Qt::LeftButton);
}

// Clicks into a number box, selects its text and types.
void typeNumber(QDialog& dialog, const char* name, const QString& text) {
  auto* box = in<QAbstractSpinBox>(dialog, name);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, text);
}

QString boxText(QDialog& dialog, const char* name) {
  return in<QAbstractSpinBox>(dialog, name)->text();
}

bool isChecked(QDialog& dialog, const char* name) {
  return in<QAbstractButton>(dialog, name)->isChecked();
}

// Clicks the row of that text in a list.
void chooseRow(QDialog& dialog, const char* list, const QString& text) {
  auto* view = in<QListWidget>(dialog, list);
  const QList<QListWidgetItem*> items = view->findItems(text, Qt::MatchExactly);
  if (items.isEmpty()) qFatal("no row %s", qPrintable(text));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualItemRect(items.front()).center());
}

QStringList rows(QDialog& dialog, const char* list) {
  QStringList texts;
  auto* view = in<QListWidget>(dialog, list);
  for (int row = 0; row < view->count(); ++row)
    texts << view->item(row)->text();
  return texts;
}

// The flag boxes: name, tab, setting.
struct FlagBox {
  const char* name;
  int tab;
  bool AppSettings::*flag;
};
const FlagBox kFlags[] = {
    {"CheckBox1", 0, &AppSettings::options1},        {"CheckBox8", 0, &AppSettings::endsound},
    {"CheckBox6", 0, &AppSettings::confirm},         {"CheckBox7", 0, &AppSettings::contextmenu},
    {"CheckBox10", 0, &AppSettings::checkbox},       {"CheckBox2", 1, &AppSettings::options2},
    {"CheckBox5", 1, &AppSettings::capevery},        {"CheckBox4", 1, &AppSettings::autocopy},
    {"CheckBox9", 1, &AppSettings::previewMax},      {"CheckBox11", 4, &AppSettings::showguide},
    {"CheckBox13", 4, &AppSettings::showhiddenfile}, {"CheckBox14", 4, &AppSettings::showsysfile},
    {"CheckBox15", 1, &AppSettings::naturalsort},
};

// Compares the options of two settings.
void compareOptions(const AppSettings& got, const AppSettings& want) {
  for (const std::u16string_view key : tessaline::config::appSettingKeys()) {
    if (key == u"Language" || key == u"Icon" || key == u"Registereddll") continue;
    QCOMPARE(toQString(*tessaline::config::appSettingValue(got, key)),
             toQString(*tessaline::config::appSettingValue(want, key)));
  }
  for (const std::u16string_view key : tessaline::config::addedAppSettingKeys()) {
    QCOMPARE(toQString(*tessaline::config::appSettingValue(got, key)),
             toQString(*tessaline::config::appSettingValue(want, key)));
  }
}

// The captions of the main window's list, in order.
QStringList captions(OptionsWorld& world) {
  QStringList list;
  for (const auto& row : world.window->model().rows().rows())
    list << toQString(row.caption);
  return list;
}

const QByteArray kStored =
    "; my notes\r\n[Option]\r\nPrenum=300\r\nConfirm=1\r\nOptions1=1\r\nOptions3=0\r\n"
    "Foldernum=5\r\nMine=kept\r\n";

}  // namespace

class OptionsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void everyTabsControlsSurviveOkAndARestart();
  void cancelEscAndTheCloseBoxRestoreTheStoredSettings();
  void defaultPutsTheDefaultsBackUntilOk();
  void numberBoxesKeepToTheirLimits();
  void exitAndDisplayResultsAreNeverBothChecked();
  void theKeyboardReachesEveryTabAndControl();
  void anUnwritableSettingsFileKeepsTheDialogOpen();
  void historyEditAndClear();
  void theNewNameEditorSavesByteForByteAndAsksBeforeDroppingEdits();
  void anotherLanguageRelabelsTheWindowsAtOnce();
  void aLanguageFileGoneByOkFallsBackToEnglish();
  void iconSetsChangeThePicturesAtOnceABrokenOneNone();
  void theDesktopIsAskedAsTheBoxesSay();
  void sortNumbersByValueListsAgainInNaturalOrder();
};

// Each flag box toggled, each number typed, OK with Enter in a number box;
// the next start reads them all and the dialog shows them again.
void OptionsDialogTest::everyTabsControlsSurviveOkAndARestart() {
  OptionsWorld world;
  world.start();
  QVERIFY(world.mainChild<QToolButton>("SpeedButton30")->isEnabled());
  world.options([](QDialog& dialog) {
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
    for (const FlagBox& box : kFlags) {
      showTab(dialog, box.tab);
      click(dialog, box.name);
    }
    showTab(dialog, 1);
    typeNumber(dialog, "Edit1", QStringLiteral("150"));
    showTab(dialog, 2);
    typeNumber(dialog, "Edit2", QStringLiteral("7"));
    typeNumber(dialog, "Edit3", QStringLiteral("25"));
    QTest::keyClick(focused(dialog), Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  });
  AppSettings want;
  for (const FlagBox& box : kFlags)
    want.*box.flag = !(AppSettings{}.*box.flag);
  want.options3 = false;  // unchecked by checking "Exit program after rename operation"
  want.prenum = 150;
  want.listnum = 7;
  want.foldernum = 25;
  compareOptions(world.session->settings(), want);
  QVERIFY(!world.window->model().checkBoxes());  // applied to the list at once
  QVERIFY(world.messages.boxes().empty());

  world.start();
  compareOptions(world.session->settings(), want);
  world.options([](QDialog& dialog) {
    for (const FlagBox& box : kFlags)
      QVERIFY2(isChecked(dialog, box.name) == !(AppSettings{}.*box.flag), box.name);
    QVERIFY(!isChecked(dialog, "CheckBox3"));
    QCOMPARE(boxText(dialog, "Edit1"), QStringLiteral("150"));
    QCOMPARE(boxText(dialog, "Edit3"), QStringLiteral("25"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
}

// Cancel, Esc and the close box: whatever the controls did, the settings in
// memory are the stored ones again and the file is as it was.
void OptionsDialogTest::cancelEscAndTheCloseBoxRestoreTheStoredSettings() {
  OptionsWorld world;
  OptionsWorld::write(world.data("Settings.ini"), kStored);
  world.start();
  const AppSettings stored = world.session->settings();
  const std::function<void(QDialog&)> closes[] = {
      [](QDialog& dialog) { press(dialog, "Button2"); },
      [](QDialog& dialog) { QTest::keyClick(focused(dialog), Qt::Key_Escape); },
      [](QDialog& dialog) { dialog.close(); },
  };
  for (const auto& close : closes) {
    world.options([&close](QDialog& dialog) {
      showTab(dialog, 0);
      click(dialog, "CheckBox6");
      click(dialog, "CheckBox10");
      showTab(dialog, 1);
      typeNumber(dialog, "Edit1", QStringLiteral("5"));
      press(dialog, "Button6");
      close(dialog);
      QVERIFY(!dialog.isVisible());
    });
    compareOptions(world.session->settings(), stored);
    QVERIFY(world.window->model().checkBoxes());
    QCOMPARE(OptionsWorld::read(world.data("Settings.ini")), kStored);
  }
  QCOMPARE(world.session->settings().prenum, 300);
  QVERIFY(world.session->settings().options1);
}

// Default puts the defaults in the controls, nothing stored until OK; the
// shortcut box, the language and the icon set stay.
void OptionsDialogTest::defaultPutsTheDefaultsBackUntilOk() {
  OptionsWorld world;
  OptionsWorld::write(world.data("Settings.ini"), kStored);
  world.start();
  world.options([](QDialog& dialog) {
    click(dialog, "CheckBox12");
    press(dialog, "Button6");
    QVERIFY(isChecked(dialog, "CheckBox12"));
    QVERIFY(!isChecked(dialog, "CheckBox1"));
    QVERIFY(!isChecked(dialog, "CheckBox6"));
    showTab(dialog, 2);
    QCOMPARE(boxText(dialog, "Edit3"), QStringLiteral("10"));
    showTab(dialog, 4);
    QVERIFY(isChecked(dialog, "CheckBox3"));
    press(dialog, "Button2");
  });
  QCOMPARE(OptionsWorld::read(world.data("Settings.ini")), kStored);
  world.options([](QDialog& dialog) {
    press(dialog, "Button6");
    press(dialog, "Button1");
  });
  compareOptions(world.session->settings(), AppSettings{});
  const QByteArray file = OptionsWorld::read(world.data("Settings.ini"));
  QVERIFY(file.startsWith("; my notes\r\n[Option]\r\nPrenum=20\r\nConfirm=0\r\nOptions1=0\r\n"));
  QVERIFY(file.contains("Foldernum=10\r\nMine=kept\r\n"));
  QCOMPARE(world.desktop->calls, (QStringList{"register", "shortcut"}));
}

void OptionsDialogTest::numberBoxesKeepToTheirLimits() {
  OptionsWorld world;
  world.start();
  RecordingMessages& messages = world.messages;
  world.options([&messages](QDialog& dialog) {
    showTab(dialog, 1);
    typeNumber(dialog, "Edit1", QStringLiteral("1500"));
    QCOMPARE(boxText(dialog, "Edit1"), QStringLiteral("1000"));
    QCOMPARE(messages.texts(), std::vector<std::u16string>{u"Sorry! Maximum is 1000."});
    QCOMPARE(messages.boxes().back().kind, RecordingMessages::Kind::Warning);
    QCOMPARE(messages.boxes().back().caption, u"Information");
    messages.clear();
    typeNumber(dialog, "Edit1", QStringLiteral("0"));  // no previews: one, silently
    QCOMPARE(boxText(dialog, "Edit1"), QStringLiteral("1"));
    typeNumber(dialog, "Edit1", QStringLiteral("12x"));
    QCOMPARE(boxText(dialog, "Edit1"), QStringLiteral("12"));
    QCOMPARE(messages.texts(), std::vector<std::u16string>{u"Please input a number!"});
    messages.clear();
    typeNumber(dialog, "Edit1", QString());  // emptied to type anew
    QTest::keyClick(in<QAbstractSpinBox>(dialog, "Edit1"), Qt::Key_Backspace);
    QTest::keyClick(focused(dialog), Qt::Key_Tab);
    QCOMPARE(boxText(dialog, "Edit1"), QStringLiteral("12"));
    showTab(dialog, 2);
    typeNumber(dialog, "Edit2", QStringLiteral("-"));
    QCOMPARE(boxText(dialog, "Edit2"), QStringLiteral("20"));
    typeNumber(dialog, "Edit2", QStringLiteral("101"));
    QCOMPARE(boxText(dialog, "Edit2"), QStringLiteral("100"));
    typeNumber(dialog, "Edit3", QStringLiteral("31"));
    QCOMPARE(boxText(dialog, "Edit3"), QStringLiteral("30"));
    QCOMPARE(messages.texts(),
             (std::vector<std::u16string>{u"Please input a number!", u"Sorry! Maximum is 100.",
                                          u"Sorry! Maximum is 30."}));
    messages.clear();
    // The spinner stops at the box's limit, saying nothing.
    QTest::keyClick(in<QAbstractSpinBox>(dialog, "Edit3"), Qt::Key_Up);
    QCOMPARE(boxText(dialog, "Edit3"), QStringLiteral("30"));
    QTest::keyClick(in<QAbstractSpinBox>(dialog, "Edit2"), Qt::Key_Down);
    QCOMPARE(boxText(dialog, "Edit2"), QStringLiteral("99"));
    QVERIFY(messages.boxes().empty());
    press(dialog, "Button1");
  });
  QCOMPARE(world.session->settings().prenum, 12);
  QCOMPARE(world.session->settings().listnum, 99);
  QCOMPARE(world.session->settings().foldernum, 30);
}

void OptionsDialogTest::exitAndDisplayResultsAreNeverBothChecked() {
  OptionsWorld world;
  world.start();
  world.options([](QDialog& dialog) {
    click(dialog, "CheckBox1");
    showTab(dialog, 4);
    QVERIFY(!isChecked(dialog, "CheckBox3"));
    click(dialog, "CheckBox3");
    showTab(dialog, 0);
    QVERIFY(!isChecked(dialog, "CheckBox1"));
    click(dialog, "CheckBox1");
    click(dialog, "CheckBox1");  // unchecked again: Display results comes back
    showTab(dialog, 4);
    QVERIFY(isChecked(dialog, "CheckBox3"));
    press(dialog, "Button2");
  });
}

// Ctrl+Tab walks the tabs in order; Tab walks a tab's controls in their
// order, then the buttons; every control has its caption as its name; Enter
// in a check box presses OK. Every caption fits.
void OptionsDialogTest::theKeyboardReachesEveryTabAndControl() {
  OptionsWorld world;
  world.start();
  world.options([](QDialog& dialog) {
    const QStringList titles = {"General", "Rename", "History", "Language", "Display"};
    QStringList visited;
    click(dialog, "CheckBox12");
    click(dialog, "CheckBox12");
    for (int step = 0; step < 5; ++step) {
      visited << tabs(dialog)->tabText(tabs(dialog)->currentIndex());
      QStringList clipped = tessaline::testing::clippedCaptions(&dialog);
      QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
      QTest::keyClick(focused(dialog), Qt::Key_Tab, Qt::ControlModifier);
    }
    QCOMPARE(visited, titles);
    QCOMPARE(tabs(dialog)->currentIndex(), 0);

    const QStringList orders[] = {
        {"CheckBox12", "CheckBox1", "CheckBox8", "CheckBox6", "CheckBox7", "CheckBox10", "Button6",
         "Button1", "Button2"},
        {"CheckBox2", "CheckBox5", "CheckBox4", "CheckBox15", "Edit1", "CheckBox9", "Button6"},
        {"Edit2", "Button5", "Button4", "Edit3", "Button8", "Button6"},
        {"ListView1", "Button6"},
        {"CheckBox3", "CheckBox11", "CheckBox13", "CheckBox14", "ListView2", "Button6"},
    };
    for (int tab = 0; tab < 5; ++tab) {
      showTab(dialog, tab);
      QWidget* first = dialog.findChild<QWidget*>(orders[tab].front());
      first->setFocus(Qt::TabFocusReason);
      QStringList order;
      for (int i = 0; i < orders[tab].size(); ++i) {
        QWidget* focus = focused(dialog);
        if (qobject_cast<QAbstractSpinBox*>(focus->parentWidget())) focus = focus->parentWidget();
        order << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
      }
      QCOMPARE(order, orders[tab]);
    }
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
      const bool named = qobject_cast<QAbstractButton*>(control) ||
                         qobject_cast<QAbstractSpinBox*>(control) ||
                         qobject_cast<QListWidget*>(control);
      if (named && control->window() == &dialog)
        QVERIFY2(!control->accessibleName().trimmed().isEmpty(), qPrintable(control->objectName()));
    }
    QCOMPARE(in<QWidget>(dialog, "Edit1")->accessibleName(),
             QStringLiteral("Preview files number:"));
    showTab(dialog, 1);
    click(dialog, "CheckBox5");
    QTest::keyClick(in<QWidget>(dialog, "CheckBox5"), Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  });
  QVERIFY(!world.session->settings().capevery);
}

// Settings.ini cannot be written (a folder stands in its place): OK tells
// the user and the dialog stays open with its edits, nothing applied.
void OptionsDialogTest::anUnwritableSettingsFileKeepsTheDialogOpen() {
  OptionsWorld world;
  QDir().mkpath(world.data("Settings.ini"));
  world.start();
  RecordingMessages& messages = world.messages;
  world.options([&messages](QDialog& dialog) {
    click(dialog, "CheckBox10");
    click(dialog, "CheckBox12");
    press(dialog, "Button1");
    QVERIFY(dialog.isVisible());
    QCOMPARE(messages.boxes().size(), std::size_t{1});
    QVERIFY(QString::fromStdU16String(messages.boxes()[0].text).contains("Settings.ini"));
    QVERIFY(!isChecked(dialog, "CheckBox10"));
    QTest::keyClick(focused(dialog), Qt::Key_Escape);
  });
  QVERIFY(world.window->model().checkBoxes());
  QVERIFY(world.desktop->calls.isEmpty());
}

// Edit shows Newname.txt in the list editor; Clear empties the editor's
// drop-down lists and the file; the folders' Clear empties the folder box,
// for good with OK.
void OptionsDialogTest::historyEditAndClear() {
  OptionsWorld world;
  OptionsWorld::write(world.data("Newname.txt"), "alpha\r\nbeta\r\n");
  OptionsWorld::write(world.data("Settings.ini"), "[Form]\r\nFolder0=/x/\r\nFolder1=/y/\r\n");
  world.start();
  QCOMPARE(world.mainChild<QComboBox>("ComboBox1")->count(), 2);
  auto* newTexts = world.editor->findChild<QComboBox*>(QStringLiteral("ComboBoxEx1"));
  QCOMPARE(newTexts->count(), 2);
  QString shown;
  world.onNewNames = [&shown](QDialog& editor) {
    shown = in<QPlainTextEdit>(editor, "Memo1")->toPlainText();
    press(editor, "SpeedButton2");
  };
  RecordingMessages& messages = world.messages;
  world.options([&](QDialog& dialog) {
    showTab(dialog, 2);
    press(dialog, "Button5");
    QCOMPARE(shown, QStringLiteral("alpha\nbeta"));
    QVERIFY(messages.boxes().empty());  // nothing changed: no question
    messages.setAnswer(false);
    press(dialog, "Button4");
    QVERIFY(QFile::exists(world.data("Newname.txt")));
    messages.setAnswer(true);
    press(dialog, "Button4");
    QVERIFY(!QFile::exists(world.data("Newname.txt")));
    QCOMPARE(newTexts->count(), 0);
    press(dialog, "Button5");
    QCOMPARE(shown, QString());
    press(dialog, "Button8");
    QCOMPARE(world.mainChild<QComboBox>("ComboBox1")->count(), 0);
    QCOMPARE(messages.boxes().back().text, u"Clear Used folder list history?");
    QTest::keyClick(focused(dialog), Qt::Key_Escape);
  });
  // Closed without OK: the stored folders are back.
  QCOMPARE(world.mainChild<QComboBox>("ComboBox1")->count(), 2);
  world.options([](QDialog& dialog) {
    press(dialog, "Button8");
    press(dialog, "Button1");
  });
  QCOMPARE(world.mainChild<QComboBox>("ComboBox1")->count(), 0);
  world.window->close();  // the stored folders follow at exit
  QVERIFY(!OptionsWorld::read(world.data("Settings.ini")).contains("Folder0"));
}

// Save writes Newname.txt as the history does: CR LF, bytes that are not
// UTF-8 and no-break spaces as they were; empty lines go; Listnum follows.
// Closing with edits not saved asks: Cancel stays, Yes saves, No drops.
void OptionsDialogTest::theNewNameEditorSavesByteForByteAndAsksBeforeDroppingEdits() {
  OptionsWorld world;
  const QByteArray names =
      "caf\xc3\xa9\r\n\xff\xfe odd\r\nno\xc2\xa0"
      "break\r\n";
  OptionsWorld::write(world.data("Newname.txt"), names);
  world.start();
  RecordingMessages& messages = world.messages;
  world.onNewNames = [&](QDialog& editor) {
    QCOMPARE(editor.windowTitle(), QStringLiteral("new name list"));
    auto* memo = in<QPlainTextEdit>(editor, "Memo1");
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("new"));
    press(editor, "SpeedButton1");
    QCOMPARE(OptionsWorld::read(world.data("Newname.txt")), names + "new\r\n");
    QCOMPARE(memo->blockCount(), 4);  // the empty line went from the text too
    press(editor, "SpeedButton2");    // saved: no question
    QVERIFY(messages.boxes().empty());
  };
  world.options([&](QDialog& dialog) {
    showTab(dialog, 2);
    press(dialog, "Button5");
    QCOMPARE(boxText(dialog, "Edit2"), QStringLiteral("4"));

    const std::pair<Answer, bool> answers[] = {{Answer::Cancel, true}, {Answer::Yes, false}};
    world.onNewNames = [&](QDialog& editor) {
      QTest::keyClicks(in<QPlainTextEdit>(editor, "Memo1"), QStringLiteral("x"));
      for (const auto& [answer, staysOpen] : answers) {
        messages.threeWayAnswer = answer;
        QTest::keyClick(&editor, Qt::Key_Escape);
        QCOMPARE(editor.isVisible(), staysOpen);
      }
    };
    press(dialog, "Button5");
    QCOMPARE(messages.boxes().size(), std::size_t{2});
    QCOMPARE(messages.boxes()[0].caption, u"Save Confirmation");
    QCOMPARE(messages.boxes()[0].text, u"The content changed, do you want to save?");
    QVERIFY(OptionsWorld::read(world.data("Newname.txt")).startsWith("xcaf"));

    world.onNewNames = [&](QDialog& editor) {
      QTest::keyClicks(in<QPlainTextEdit>(editor, "Memo1"), QStringLiteral("y"));
      messages.threeWayAnswer = Answer::No;
      editor.close();
      QVERIFY(!editor.isVisible());
    };
    press(dialog, "Button5");
    QVERIFY(OptionsWorld::read(world.data("Newname.txt")).startsWith("xcaf"));
    press(dialog, "Button1");
  });
  QCOMPARE(world.session->settings().listnum, 4);
  QCOMPARE(world.editor->findChild<QComboBox*>(QStringLiteral("ComboBoxEx1"))->count(), 4);
}

// A language chosen in the list and OK: the main window (its buttons and
// its list menu), the dialog itself and the editor take its texts without a
// restart; the next start keeps it.
void OptionsDialogTest::anotherLanguageRelabelsTheWindowsAtOnce() {
  OptionsWorld world;
  OptionsWorld::write(world.program("Languages/testish.lng"),
                      "Language=Testish\r\nTranslation=tests\r\nVersion=7.0\r\n;\r\n"
                      "[000]Tx Remove\r\n[012]Tx Options\r\n[204]Tx Rename\r\n"
                      "[206]Tx General\r\n[251]Tx Language\r\n");
  world.start();
  QDialog* options = nullptr;
  world.options([&options](QDialog& dialog) {
    options = &dialog;
    showTab(dialog, 3);
    QCOMPARE(rows(dialog, "ListView1"), (QStringList{"English", "Testish"}));
    QVERIFY(in<QListWidget>(dialog, "ListView1")->selectedItems().isEmpty());
    chooseRow(dialog, "ListView1", QStringLiteral("Testish"));
    QTest::keyClick(in<QListWidget>(dialog, "ListView1"), Qt::Key_Return);
  });
  QVERIFY(options && !options->isVisible());
  QCOMPARE(world.mainChild<QToolButton>("SpeedButton1")->text(), QStringLiteral("Tx Remove"));
  QCOMPARE(world.mainChild<QToolButton>("SpeedButton1")->accessibleName(),
           QStringLiteral("Tx Remove"));
  QCOMPARE(world.mainChild<QAction>("Edit17")->text(), QStringLiteral("Tx Rename    F2"));
  QCOMPARE(options->windowTitle(), QStringLiteral("Tx Options"));
  QCOMPARE(tabs(*options)->tabText(0), QStringLiteral("Tx General"));
  QVERIFY(world.messages.boxes().empty());

  OptionsWorld::write(world.filesDir.filePath(QStringLiteral("a.txt")), "a");
  QSignalSpy listed(world.window.get(), &tessaline::ui::MainWindow::listingFinished);
  world.window->setFolderBoxText(world.filesDir.path());
  world.window->listFolder();
  QTRY_VERIFY(listed.count() > 0);
  QTest::mouseClick(world.mainChild<QToolButton>("SpeedButton2"), Qt::LeftButton);
  QTRY_VERIFY(world.editor->isVisible());
  QCOMPARE(world.editor->findChild<QToolButton*>(QStringLiteral("SpeedButton15"))->text(),
           QStringLiteral("Tx Rename"));
  QTest::keyClick(world.editor.get(), Qt::Key_Escape);

  world.start();
  QCOMPARE(world.mainChild<QToolButton>("SpeedButton1")->text(), QStringLiteral("Tx Remove"));
  world.options([](QDialog& dialog) {
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Tx Options"));
    showTab(dialog, 3);
    chooseRow(dialog, "ListView1", QStringLiteral("English"));
    press(dialog, "Button1");
  });
  QCOMPARE(world.mainChild<QToolButton>("SpeedButton1")->text(), QStringLiteral("Remove"));
  QCOMPARE(world.mainChild<QLabel>("StatusPanel0")->text(), QString());
}

// The file of the chosen language is gone by the time OK is pressed: the
// status bar says so and every text is English.
void OptionsDialogTest::aLanguageFileGoneByOkFallsBackToEnglish() {
  OptionsWorld world;
  const QString file = world.program("Languages/testish.lng");
  OptionsWorld::write(file, "Language=Testish\r\n;\r\n;\r\n;\r\n[000]Tx Remove\r\n");
  world.start();
  world.options([&file](QDialog& dialog) {
    showTab(dialog, 3);
    chooseRow(dialog, "ListView1", QStringLiteral("Testish"));
    QFile::remove(file);
    press(dialog, "Button1");
  });
  QCOMPARE(world.mainChild<QLabel>("StatusPanel0")->text(),
           QStringLiteral("Testish Language file is lost!"));
  QCOMPARE(world.mainChild<QToolButton>("SpeedButton1")->text(), QStringLiteral("Remove"));
}

// A set is applied at once to the main window and the editor; a set whose
// pictures do not load leaves the built-in ones; the built-in row asks for
// a restart.
void OptionsDialogTest::iconSetsChangeThePicturesAtOnceABrokenOneNone() {
  OptionsWorld world;
  QImage red(32, 32, QImage::Format_RGB32);
  red.fill(Qt::red);
  QDir().mkpath(world.program("Icons/Red"));
  QVERIFY(red.save(world.program("Icons/Red/Remove.bmp")));
  OptionsWorld::write(world.program("Icons/Broken/Remove.bmp"), "not a picture");
  world.start();
  auto* remove = world.mainChild<QToolButton>("SpeedButton1");
  auto* editorRemove = world.editor->findChild<QToolButton*>(QStringLiteral("SpeedButton2"));
  const qint64 builtin = remove->icon().cacheKey();
  const auto choose = [&world](const QString& set) {
    world.options([&set](QDialog& dialog) {
      showTab(dialog, 4);
      QCOMPARE(rows(dialog, "ListView2"), (QStringList{"Pebble (default)", "Broken", "Red"}));
      chooseRow(dialog, "ListView2", set);
      press(dialog, "Button1");
    });
  };
  choose(QStringLiteral("Broken"));
  QCOMPARE(remove->icon().cacheKey(), builtin);
  QVERIFY(OptionsWorld::read(world.data("Settings.ini")).contains("Icon=Broken"));
  choose(QStringLiteral("Red"));
  QCOMPARE(remove->icon().pixmap(32, 32).toImage().pixelColor(16, 16), QColor(Qt::red));
  QCOMPARE(editorRemove->icon().pixmap(24, 24).toImage().pixelColor(12, 12), QColor(Qt::red));
  QVERIFY(world.messages.boxes().empty());
  choose(QStringLiteral("Pebble (default)"));
  QCOMPARE(world.messages.texts(),
           std::vector<std::u16string>{u"Please restart program to make selected icons display"});
  QVERIFY(!OptionsWorld::read(world.data("Settings.ini")).contains("Icon="));
  QCOMPARE(remove->icon().pixmap(32, 32).toImage().pixelColor(16, 16), QColor(Qt::red));
}

// The context-menu box asks for the entries at every OK; the shortcut box
// asks for the launcher and stays checked for the run, though not stored.
void OptionsDialogTest::theDesktopIsAskedAsTheBoxesSay() {
  OptionsWorld world;
  world.start();
  world.options([](QDialog& dialog) {
    click(dialog, "CheckBox12");
    press(dialog, "Button1");
  });
  QCOMPARE(world.desktop->calls, (QStringList{"register", "shortcut"}));
  QVERIFY(OptionsWorld::read(world.data("Settings.ini")).contains("Registereddll=1"));
  world.desktop->calls.clear();
  world.options([](QDialog& dialog) {
    QVERIFY(isChecked(dialog, "CheckBox12"));
    click(dialog, "CheckBox12");
    click(dialog, "CheckBox7");
    press(dialog, "Button1");
  });
  QCOMPARE(world.desktop->calls, QStringList{"unregister"});
  QVERIFY(OptionsWorld::read(world.data("Settings.ini")).contains("Registereddll=0"));
  world.start();
  world.options([](QDialog& dialog) {
    QVERIFY(!isChecked(dialog, "CheckBox12"));
    QVERIFY(!isChecked(dialog, "CheckBox7"));
    press(dialog, "Button2");
  });
}

QTEST_MAIN(OptionsDialogTest)
// "Sort numbers by value", ticked with the space bar and OK: the listed
// folder is listed again with its numbers by value, and the setting is
// stored for the next start.
void OptionsDialogTest::sortNumbersByValueListsAgainInNaturalOrder() {
  OptionsWorld world;
  for (const char* name : {"IMG_10.jpg", "img_2.jpg", "IMG_1.jpg"})
    OptionsWorld::write(world.filesDir.filePath(QString::fromLatin1(name)), "x");
  world.start();
  QSignalSpy listed(world.window.get(), &tessaline::ui::MainWindow::listingFinished);
  world.window->setFolderBoxText(world.filesDir.path());
  world.window->listFolder();
  QTRY_COMPARE(listed.count(), 1);
  QCOMPARE(captions(world), (QStringList{"IMG_1.jpg", "IMG_10.jpg", "img_2.jpg"}));

  world.options([](QDialog& dialog) {
    showTab(dialog, 1);
    auto* box = in<QCheckBox>(dialog, "CheckBox15");
    QCOMPARE(box->text(), QStringLiteral("Sort numbers by value"));
    QCOMPARE(box->accessibleName(), QStringLiteral("Sort numbers by value"));
    QVERIFY(!box->isChecked());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(box->isChecked());
    press(dialog, "Button1");
    QVERIFY(!dialog.isVisible());
  });
  QVERIFY(world.session->settings().naturalsort);
  QTRY_COMPARE(listed.count(), 2);
  QCOMPARE(captions(world), (QStringList{"IMG_1.jpg", "img_2.jpg", "IMG_10.jpg"}));
  QVERIFY(OptionsWorld::read(world.data("Settings.ini")).contains("Naturalsort=1\r\n"));

  world.start();
  QVERIFY(world.session->settings().naturalsort);
}

#include "options_dialog_test.moc"
