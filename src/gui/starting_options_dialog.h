#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <map>
#include <memory>

#include "shell/starting_options.h"

class QAbstractButton;

namespace korvex {

// The "Starting options" dialog, shown before every processing run. It opens with the options of
// global and the signal-system choice, and ends with the number of the button that left it.
class StartingOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit StartingOptionsDialog(QWidget* parent = nullptr);

  // Shows the dialog modally. The choice code: 1 "Start BVE", 6 "Process only", 7 "Tech chart",
  // 2 "Cancel" (also for the close box).
  int Run();

  // The check box, radio button or push button with that control number; null when none has it.
  QAbstractButton* Button(int id) const;
  QLineEdit& ChanceBox() { return chance_; }
  QLineEdit& StartTimeBox() { return starttime_; }
  QComboBox& SignalSystems() { return systems_; }

 private:
  void Leave(int choice);
  StartingOptionsForm Form() const;
  void Show(const StartingOptionsForm& form);

  QGroupBox signalling_;
  QGroupBox adhesion_;
  QGroupBox altpaths_;
  QGroupBox timetable_;
  QComboBox systems_;
  QPushButton info_;
  QLabel chancelabel_;
  QLineEdit chance_;
  QLineEdit starttime_;
  std::map<int, std::unique_ptr<QAbstractButton>> buttons_;  // by control number
  std::array<QButtonGroup, 4> radiogroups_;

  // Layouts last, so that they go before the widgets they arrange.
  QVBoxLayout layout_;
  QHBoxLayout toprow_;
  QHBoxLayout grouprow_;
  QHBoxLayout lowerrow_;
  QVBoxLayout checks_;
  QHBoxLayout buttonrow_;
  QVBoxLayout signallinglayout_;
  QVBoxLayout adhesionlayout_;
  QGridLayout altpathslayout_;
  QGridLayout timetablelayout_;
};

}  // namespace korvex
