/*
 * Builds the configuration and about dialogs and carries the edited folders back to the settings.
 * The configuration dialog reads a form once when it is constructed, keeps those bytes beside the
 * boxes and compares against them on saving. Both dialogs end through done() with the number of
 * the button pressed.
 */
#include "gui/configure_dialog.h"

#include "gui/control_text.h"
#include "gui/display_text.h"
#include "shell/about.h"
#include "shell/configure.h"

namespace korvex {

ConfigureDialog::ConfigureDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(FixedText(kConfigureCaption));
  ConfigureForm form = OpenConfigure();
  // The order must match kConfigureBoxes, and Save() rebuilds the form in the same order.
  shown_ = {form.bvefolder, form.routefolder, form.trainfolder, form.bveexe};

  // The layouts and widgets are members, so they are destroyed before the QDialog base deletes its
  // remaining children and nothing is deleted twice.
  setLayout(&layout_);
  for (size_t i = 0; i < boxes_.size(); ++i) {
    labels_[i].setText(FixedText(kConfigureBoxes[i].text));
    boxes_[i].setObjectName(ControlName(kConfigureBoxes[i].id));
    boxes_[i].setText(DisplayText(shown_[i]));
    boxes_[i].setMinimumWidth(340);
    layout_.addWidget(&labels_[i], static_cast<int>(i), 0);
    layout_.addWidget(&boxes_[i], static_cast<int>(i), 1);
  }
  example_.setTextFormat(Qt::PlainText);
  example_.setText(DisplayText(ConfigureExample()));
  layout_.addWidget(&example_, 4, 1);

  SetControl(save_, kConfigureSaveButton);
  save_.setDefault(true);
  SetControl(cancel_, kConfigureCancelButton);
  layout_.addLayout(&buttonrow_, 5, 0, 1, 2);
  buttonrow_.addStretch();
  buttonrow_.addWidget(&save_);
  buttonrow_.addWidget(&cancel_);
  layout_.setSizeConstraint(QLayout::SetFixedSize);
  connect(&save_, &QPushButton::clicked, this, &ConfigureDialog::Save);
  connect(&cancel_, &QPushButton::clicked, this, [this] { done(kConfigureCancelButton.id); });
}

int ConfigureDialog::Run() {
  // The close box ends exec() with Qt's own rejected code, so whatever is not the save number
  // counts as cancel.
  return exec() == kConfigureSaveButton.id ? kConfigureSaveButton.id : kConfigureCancelButton.id;
}

void ConfigureDialog::Save() {
  // A box left as it was shown keeps the field's own bytes, whatever their code page.
  std::array<std::string, 4> typed;
  for (size_t i = 0; i < boxes_.size(); ++i) {
    typed[i] = boxes_[i].text() == DisplayText(shown_[i]) ? shown_[i] : TypedText(boxes_[i].text());
  }
  const ConfigureForm form{typed[0], typed[1], typed[2], typed[3]};
  // A refusal returns without done(), which leaves the dialog open with the typed text.
  if (!ConfirmConfigureFolders(form)) return;
  SaveConfigure(form);
  done(kConfigureSaveButton.id);
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(FixedText(kAboutCaption));
  text_.setObjectName(QStringLiteral("aboutText"));
  text_.setTextFormat(Qt::PlainText);
  text_.setAlignment(Qt::AlignCenter);
  text_.setText(FixedText(AboutText()));
  SetControl(ok_, kAboutOkButton);
  ok_.setDefault(true);
  connect(&ok_, &QPushButton::clicked, this, [this] { done(kAboutOkButton.id); });
  setLayout(&layout_);
  layout_.addWidget(&text_, 0, 0);
  layout_.addWidget(&ok_, 1, 0, Qt::AlignHCenter);
  layout_.setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace korvex
