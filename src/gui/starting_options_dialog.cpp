#include "gui/starting_options_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <string>

#include "gui/display_text.h"
#include "shell/processing_run.h"

namespace korvex {

namespace {

struct ControlText {
  int id;
  const char* text;
};

const ControlText kSignallingButtons[] = {{kSignallingNone, "&No effect"},
                                          {kSignallingLight, "Light Effect"},
                                          {kSignallingMedium, "Medium Effect"},
                                          {kSignallingStrong, "Strong Effect"}};
const ControlText kAdhesionButtons[] = {{kAdhesionNone, "No effect"},
                                        {kAdhesionRandom, "Randomize"},
                                        {kAdhesionGood, "Good adhesion"},
                                        {kAdhesionPoor, "Poor adhesion"}};
const ControlText kAltPathButtons[] = {{kAltPathLeave, "Leave static trains"},
                                       {kAltPathRemove, "Remove trains"},
                                       {kAltPathRelocate, "Relocate trains"}};
const ControlText kTimetableButtons[] = {{kTimetableDefault, "Default"},
                                         {kTimetableCustom, "Custom (hh.mm)"},
                                         {kTimetableRandom, "Randomize"},
                                         {kTimetableRealTime, "Real-time"}};
const ControlText kTopBoxes[] = {{kTiltingBox, "Tilting train"},
                                 {kSigDistancesBox, "Sig distances"}};
const ControlText kLowerBoxes[] = {
    {kTrackQualityBox, "Randomize track quality"}, {kStationWaitBox, "Randomize min. station wait"},
    {kStationJamBox, "Randomize station jam"},     {kStarterAspectBox, "Randomize starter aspect"},
    {kDevModeBox, "Start in developer mode"},      {kShowErrorsBox, "Show route errors"}};
const ControlText kEaseBox = {kEaseStrictnessBox, "Ease strictness"};
const ControlText kLeavingButtons[] = {{kChoiceStartBve, "Start BVE"},
                                       {kChoiceProcessOnly, "Process only"},
                                       {kChoiceTechChart, "Tech chart"},
                                       {kChoiceCancel, "Cancel"}};

QString ControlName(int id) {
  return QStringLiteral("control%1").arg(id);
}

}  // namespace

StartingOptionsDialog::StartingOptionsDialog(QWidget* parent)
    : QDialog(parent),
      signalling_(QStringLiteral("Random Signalling")),
      adhesion_(QStringLiteral("Adhesion")),
      altpaths_(QStringLiteral("Alternative paths")),
      timetable_(QStringLiteral("Timetable")),
      info_(QStringLiteral("Info ->")),
      chancelabel_(QStringLiteral("Chance %")) {
  setWindowTitle(QStringLiteral("Starting options"));
  systems_.setObjectName(ControlName(kSignalSystemList));
  info_.setObjectName(ControlName(kSignalSystemInfoButton));
  chance_.setObjectName(ControlName(kChanceBox));
  starttime_.setObjectName(ControlName(kStartTimeBox));
  chance_.setFixedWidth(48);
  starttime_.setFixedWidth(56);
  systems_.setMinimumWidth(150);

  auto add = [this](const ControlText& control, std::unique_ptr<QAbstractButton> button) {
    button->setText(QString::fromUtf8(control.text));
    button->setObjectName(ControlName(control.id));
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

  for (const ControlText& box : kTopBoxes) toprow_.addWidget(check(box));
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
  int row = 1;
  for (const ControlText& b : kAltPathButtons) {
    altpathslayout_.addWidget(radio(b, radiogroups_[2]), row++, 0, 1, 2);
  }
  grouprow_.addWidget(&signalling_);
  grouprow_.addWidget(&adhesion_);
  grouprow_.addWidget(&altpaths_);

  for (const ControlText& box : kLowerBoxes) checks_.addWidget(check(box));
  checks_.addStretch();
  timetable_.setLayout(&timetablelayout_);
  row = 0;
  for (const ControlText& b : kTimetableButtons) {
    timetablelayout_.addWidget(radio(b, radiogroups_[3]), row, 0);
    if (b.id == kTimetableCustom) timetablelayout_.addWidget(&starttime_, row, 1, Qt::AlignLeft);
    ++row;
  }
  timetablelayout_.addWidget(check(kEaseBox), row, 0, 1, 2);
  lowerrow_.addLayout(&checks_);
  lowerrow_.addWidget(&timetable_);

  buttonrow_.addStretch();
  for (const ControlText& b : kLeavingButtons) {
    auto button = std::make_unique<QPushButton>();
    QPushButton* push = button.get();
    add(b, std::move(button));
    buttonrow_.addWidget(push);
    const int choice = b.id;
    connect(push, &QPushButton::clicked, this, [this, choice] { Leave(choice); });
    push->setDefault(choice == kChoiceStartBve);
  }
  connect(&info_, &QPushButton::clicked, this, [this] { ShowSignalSystemInfo(Form()); });
  layout_.setSizeConstraint(QLayout::SetFixedSize);

  Show(OpenStartingOptions());
}

int StartingOptionsDialog::Run() {
  int result = exec();
  return result == QDialog::Rejected ? kChoiceCancel : result;
}

QAbstractButton* StartingOptionsDialog::Button(int id) const {
  return findChild<QAbstractButton*>(ControlName(id));
}

void StartingOptionsDialog::Show(const StartingOptionsForm& form) {
  for (const auto& [id, button] : buttons_) {
    if (button->isCheckable()) button->setChecked(form.IsChecked(id));
  }
  chance_.setText(DisplayText(form.chance));
  starttime_.setText(DisplayText(form.starttime));
  for (const std::string& name : form.systems) {
    systems_.addItem(DisplayText(name), QByteArray::fromStdString(name));
  }
  systems_.setCurrentIndex(form.selected);
}

StartingOptionsForm StartingOptionsDialog::Form() const {
  StartingOptionsForm form;
  for (const auto& [id, button] : buttons_) {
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
  LeaveStartingOptions(choice, Form());
  done(choice);
}

}  // namespace korvex
