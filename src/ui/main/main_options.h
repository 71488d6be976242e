#pragma once

#include "config/options_model.h"

namespace tessaline::ui {

class MainWindow;
class TForm7;

// The main window's side of the options dialog: opens it from the Options
// button and carries out in the windows what its OK applies.
class MainOptions : public config::OptionsHost {
 public:
  explicit MainOptions(MainWindow& window) : m_window(window) {}

  // Shows the dialog modally; the periodic refresh waits until it closes.
  void open();

  void showStatus(std::u16string_view text) override;
  void applyMainWindowTexts() override;
  // Every other window takes the language's texts: now when it shows, else
  // when it is shown next.
  void applyOtherWindowTextsLater() override;
  void applyCheckboxes(bool checkboxes) override;
  void applyShowguide(bool showguide) override;
  void applyNameOrder() override;
  void applyIconSet(std::u16string_view iconSet) override;
  void showUsedFolders() override;
  void pumpEvents() override;

 private:
  MainWindow& m_window;
  TForm7* m_dialog = nullptr;  // made at the first opening, a child of the window
};

}  // namespace tessaline::ui
