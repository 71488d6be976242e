#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "config/options_model.h"
#include "platform/messages.h"

class QPlainTextEdit;
class QToolButton;

namespace tessaline::ui {

// The new name list editor: Newname.txt as lines of text, saved as the new
// name list. Closing with changes that were not saved asks first.
class TForm8 : public QDialog {
  Q_OBJECT

 public:
  TForm8(config::OptionsModel& model, const config::LanguageTable& language,
         platform::Messages& messages, QWidget* parent = nullptr);

  // Before each showing: the lines to edit (none: the text stays as it is)
  // and the texts of the language.
  void prepare(const std::optional<std::vector<std::u16string>>& lines);
  // The text becomes empty (the new names were cleared).
  void clearText();
  // The lines of the text, exactly as typed (no character is changed).
  std::vector<std::u16string> lines() const;
  bool saved() const { return m_saved; }

  // Closing by Close, Esc or the close box: unsaved changes are asked about.
  void reject() override;

 private:
  void createWidgets();
  void createLayout();
  void createConnections();
  void applyTexts();
  void setLines(const std::vector<std::u16string>& lines);
  bool save();
  void onTextChanged();

  config::OptionsModel& m_model;
  const config::LanguageTable& m_language;
  platform::Messages& m_messages;
  QPlainTextEdit* m_memo = nullptr;  // Memo1
  QToolButton* m_save = nullptr;     // SpeedButton1
  QToolButton* m_close = nullptr;    // SpeedButton2
  bool m_saved = false;              // cleared by every change of the text
  bool m_changed = false;            // changed since the lines were put in
};

}  // namespace tessaline::ui
