#pragma once

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <iterator>
#include <string>

#include "shell/configure.h"

namespace korvex {

// "Configure KVX": the simulator folder, the route folder, the train folder and the simulator's
// executable. "&Save" saves them to the configuration file at once, "&Cancel" and the close box
// change nothing.
class ConfigureDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ConfigureDialog(QWidget* parent = nullptr);

  // Shows the dialog modally; the number of kConfigureSaveButton or of kConfigureCancelButton
  // (shell/configure.h).
  int Run();

  // The boxes of kConfigureBoxes, by their place there.
  QLineEdit& Box(int index) { return boxes_[static_cast<size_t>(index)]; }

 private:
  void Save();

  static constexpr size_t kBoxes = std::size(kConfigureBoxes);

  std::array<QLabel, kBoxes> labels_;
  std::array<QLineEdit, kBoxes> boxes_;
  std::array<std::string, kBoxes> shown_;  // the fields as they were put into the boxes
  QLabel example_;
  QPushButton save_;
  QPushButton cancel_;
  QGridLayout layout_;
  QHBoxLayout buttonrow_;
};

// "About": the program's name and what it is for.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);

 private:
  QLabel text_;
  QPushButton ok_;
  QGridLayout layout_;
};

}  // namespace korvex
