#pragma once

#include <QWidget>
#include <span>
#include <vector>

#include "config/options_model.h"
#include "ui/editor/editor_widgets.h"

class QCheckBox;

namespace tessaline::ui {

class NumberBox;

// One tab of the options dialog. Its controls show the settings and change
// them through the model at once; changed() tells the dialog, which shows
// the settings on every tab again (a box may have moved a linked one).
class OptionsPage : public QWidget {
  Q_OBJECT

 public:
  OptionsPage(config::OptionsModel& model, const char* name, QWidget* parent);

  // Puts the settings on the controls without reacting to it.
  virtual void showSettings(const config::AppSettings& settings);
  // The captions, hints and accessible names of the tab's controls.
  virtual void applyTexts(const config::LanguageTable& language);

 signals:
  void changed();

 protected:
  // A check box for a flag of the settings, set from it and setting it.
  QCheckBox* addFlag(const char* name, bool config::AppSettings::*flag);
  // A number box for a number of the settings, checked as it is typed.
  NumberBox* addNumber(const char* name, config::OptionNumber number, int spinnerMost);
  void setTexts(std::span<const ControlText> texts) { m_texts = texts; }

  config::OptionsModel& m_model;

 private:
  void onTyped(NumberBox* box, config::OptionNumber number, const QString& text);

  struct Flag {
    QCheckBox* box;
    bool config::AppSettings::*flag;
  };
  struct Number {
    NumberBox* box;
    config::OptionNumber number;
  };
  std::vector<Flag> m_flags;
  std::vector<Number> m_numbers;
  std::span<const ControlText> m_texts;
};

}  // namespace tessaline::ui
