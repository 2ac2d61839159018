#pragma once

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string>

namespace korvex {

// "Configure KVX": the simulator folder, the route folder, the train folder and the simulator's
// executable. "&Save" saves them to the configuration file at once (result 405), "&Cancel" and
// the close box change nothing (406).
class ConfigureDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kSaved = 405;
  static constexpr int kCancelled = 406;

  explicit ConfigureDialog(QWidget* parent = nullptr);

  // Shows the dialog modally; kSaved or kCancelled.
  int Run();

  // The boxes 401 to 404.
  QLineEdit& Box(int index) { return boxes_[static_cast<size_t>(index)]; }

 private:
  void Save();

  std::array<QLabel, 4> labels_;
  std::array<QLineEdit, 4> boxes_;
  std::array<std::string, 4> shown_;  // the fields as they were put into the boxes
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
