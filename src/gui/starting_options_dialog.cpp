/*
 * Builds the starting options dialog, fills it from a form and hands the user's choices back as a
 * form. The constructor creates the buttons from control tables, keeps them in buttons_ by control
 * number and ends by showing the form of OpenStartingOptions. A leaving button goes through Leave,
 * which passes on the current form and closes the dialog with the button's number, the result Run
 * returns.
 */
#include "gui/starting_options_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <string>

#include "gui/control_text.h"
#include "gui/display_text.h"

namespace korvex {

StartingOptionsDialog::StartingOptionsDialog(QWidget* parent)
    : QDialog(parent),
      signalling_(FixedText(kSignallingGroup)),
      adhesion_(FixedText(kAdhesionGroup)),
      altpaths_(FixedText(kAltPathGroup)),
      timetable_(FixedText(kTimetableGroup)),
      chancelabel_(FixedText(kChanceLabel)) {
  setWindowTitle(FixedText(kStartingOptionsCaption));
  systems_.setObjectName(ControlName(kSignalSystemList));
  SetControl(info_, kSignalSystemInfo);
  GiveTextRoom(info_);
  chance_.setObjectName(ControlName(kChanceBox));
  starttime_.setObjectName(ControlName(kStartTimeBox));
  chance_.setFixedWidth(48);
  starttime_.setFixedWidth(56);
  systems_.setMinimumWidth(150);

  // The map owns the button, although a layout later gives it a Qt parent too. Members are
  // destroyed before the QDialog base, and a destroyed button leaves its parent, so it is deleted
  // only once.
  auto add = [this](const ControlText& control, std::unique_ptr<QAbstractButton> button) {
    SetControl(*button, control);
    QAbstractButton* made = button.get();
    buttons_[control.id] = std::move(button);
    return made;
  };
  auto check = [&](const ControlText& control) {
    return add(control, std::make_unique<QCheckBox>());
  };
  auto radio = [&](const ControlText& control, QButtonGroup& group) {
    QAbstractButton* button = add(control, std::make_unique<QRadioButton>());
    group.addButton(button, control.id);
    return button;
  };

  setLayout(&layout_);
  layout_.addLayout(&toprow_);
  layout_.addLayout(&grouprow_);
  layout_.addLayout(&lowerrow_);
  layout_.addLayout(&buttonrow_);

  for (const ControlText& box : kTopCheckBoxes) toprow_.addWidget(check(box));
  toprow_.addStretch();
  toprow_.addWidget(&systems_);
  toprow_.addWidget(&info_);

  signalling_.setLayout(&signallinglayout_);
  for (const ControlText& b : kSignallingButtons) {
    signallinglayout_.addWidget(radio(b, radiogroups_[0]));
  }
  adhesion_.setLayout(&adhesionlayout_);
  for (const ControlText& b : kAdhesionButtons)
    adhesionlayout_.addWidget(radio(b, radiogroups_[1]));
  altpaths_.setLayout(&altpathslayout_);
  altpathslayout_.addWidget(&chancelabel_, 0, 0);
  altpathslayout_.addWidget(&chance_, 0, 1, Qt::AlignLeft);
  // Row 0 holds the chance label and box.
  int row = 1;
  for (const ControlText& b : kAltPathButtons) {
    altpathslayout_.addWidget(radio(b, radiogroups_[2]), row++, 0, 1, 2);
  }
  grouprow_.addWidget(&signalling_);
  grouprow_.addWidget(&adhesion_);
  grouprow_.addWidget(&altpaths_);

  for (const ControlText& box : kLowerCheckBoxes) checks_.addWidget(check(box));
  checks_.addStretch();
  timetable_.setLayout(&timetablelayout_);
  row = 0;
  for (const ControlText& b : kTimetableButtons) {
    timetablelayout_.addWidget(radio(b, radiogroups_[3]), row, 0);
    if (b.id == kTimetableCustom) timetablelayout_.addWidget(&starttime_, row, 1, Qt::AlignLeft);
    ++row;
  }
  // After the loop row is the first free one, below the last radio button.
  timetablelayout_.addWidget(check(kEaseStrictness), row, 0, 1, 2);
  lowerrow_.addLayout(&checks_);
  lowerrow_.addWidget(&timetable_);

  buttonrow_.addStretch();
  for (const ControlText& b : kLeavingButtons) {
    auto button = std::make_unique<QPushButton>();
    QPushButton* push = button.get();
    add(b, std::move(button));
    GiveTextRoom(*push);
    buttonrow_.addWidget(push);
    // Copied, because the click comes long after the loop's b is gone.
    const int choice = b.id;
    connect(push, &QPushButton::clicked, this, [this, choice] { Leave(choice); });
    push->setDefault(choice == kChoiceStartBve);
  }
  // The form is read at each click, so it has the system selected at that moment.
  connect(&info_, &QPushButton::clicked, this, [this] { ShowSignalSystemInfo(Form()); });
  layout_.setSizeConstraint(QLayout::SetFixedSize);

  // Comes last: Show sets the buttons found in buttons_, which must be complete by now.
  Show(OpenStartingOptions());
}

int StartingOptionsDialog::Run() {
  int result = exec();
  // Escape and the close box end exec with Rejected, which is 0, without passing through Leave.
  // The numbers of the leaving buttons must therefore not be 0.
  return result == QDialog::Rejected ? kChoiceCancel : result;
}

QAbstractButton* StartingOptionsDialog::Button(int id) const {
  // The search also goes down into the group boxes, and relies on each control's object name being
  // its ControlName.
  return findChild<QAbstractButton*>(ControlName(id));
}

// Meant for a newly built dialog: the systems are appended, so a second call would list them
// twice. If a form checks two radio buttons of one group, the one with the higher number stays
// checked, as the map runs in number order.
void StartingOptionsDialog::Show(const StartingOptionsForm& form) {
  for (const auto& [id, button] : buttons_) {
    if (button->isCheckable()) button->setChecked(form.IsChecked(id));
  }
  chance_.setText(DisplayText(form.chance));
  starttime_.setText(DisplayText(form.starttime));
  for (const std::string& name : form.systems) {
    // The name's own bytes go along as item data, so that Form returns them unchanged whatever
    // DisplayText makes of them.
    systems_.addItem(DisplayText(name), QByteArray::fromStdString(name));
  }
  systems_.setCurrentIndex(form.selected);
}

StartingOptionsForm StartingOptionsDialog::Form() const {
  StartingOptionsForm form;
  for (const auto& [id, button] : buttons_) {
    // Push buttons are in the map too, but are not checkable and so never enter the set.
    if (button->isCheckable() && button->isChecked()) form.checked.insert(id);
  }
  form.chance = TypedText(chance_.text());
  form.starttime = TypedText(starttime_.text());
  for (int i = 0; i < systems_.count(); ++i) {
    form.systems.push_back(systems_.itemData(i).toByteArray().toStdString());
  }
  form.selected = systems_.currentIndex();
  return form;
}

void StartingOptionsDialog::Leave(int choice) {
  // Before done, so that the choices are handed over by the time exec returns in Run.
  LeaveStartingOptions(choice, Form());
  done(choice);
}

}  // namespace korvex
