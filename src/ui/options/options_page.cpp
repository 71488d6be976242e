/*
 * Base of the option tabs. Subclasses register check boxes and number boxes, each bound to one
 * setting. A check box's toggle goes to the model and emits changed. A number box's typed text is
 * checked by the model, and its value goes to the model. showSettings writes the settings back
 * with each control's signals blocked, so nothing loops back into the model.
 */
#include "ui/options/options_page.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "ui/common/qt_text.h"
#include "ui/options/number_box.h"

namespace tessaline::ui {

OptionsPage::OptionsPage(config::OptionsModel& model, const char* name, QWidget* parent)
    : QWidget(parent), m_model(model) {
  setObjectName(QString::fromLatin1(name));
}

void OptionsPage::showSettings(const config::AppSettings& settings) {
  for (const Flag& flag : m_flags) {
    const QSignalBlocker quiet(flag.box);
    flag.box->setChecked(settings.*flag.flag);
  }
  for (const Number& number : m_numbers) {
    const QSignalBlocker quiet(number.box);
    number.box->setValue(config::optionNumber(settings, number.number));
  }
}

void OptionsPage::applyTexts(const config::LanguageTable& language) {
  applyControlTexts(*this, language, m_texts);
}

QCheckBox* OptionsPage::addFlag(const char* name, bool config::AppSettings::*flag) {
  QCheckBox* box = makeCheck(this, name);
  m_flags.push_back({box, flag});
  // The lambda captures the member pointer, so each box sets only its own flag.
  connect(box, &QCheckBox::toggled, this, [this, flag](bool on) {
    m_model.setFlag(flag, on);
    emit changed();
  });
  return box;
}

NumberBox* OptionsPage::addNumber(const char* name, config::OptionNumber number, int spinnerMost) {
  // The spinner runs from the setting's least value up to spinnerMost. Typed text is checked by
  // the model, not by the spin box's range.
  auto* box = new NumberBox(this, name, config::numberLimits(number).least, spinnerMost);
  m_numbers.push_back({box, number});
  connect(box, &NumberBox::typed, this,
          [this, box, number](const QString& text) { onTyped(box, number, text); });
  // Number changes reach the model but do not emit changed, unlike flags.
  connect(box, &QSpinBox::valueChanged, this,
          [this, number](int value) { m_model.setNumber(number, value); });
  return box;
}

// Each change of the text is checked: a bad one is replaced at once, then
// the user is told why.
void OptionsPage::onTyped(NumberBox* box, config::OptionNumber number, const QString& text) {
  const config::TypedNumber typed = m_model.typeNumber(number, toU16(text));
  // boxText is set when the typed text is replaced. The whole result then goes to the model's
  // tell.
  if (typed.boxText) box->replaceText(toQString(*typed.boxText));
  m_model.tell(typed);
}

}  // namespace tessaline::ui
