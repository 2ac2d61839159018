#pragma once

// Shared by the Qt Test programs of the desktop application (header only, not part of korvex_gui).

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "core/settings.h"
#include "platform/user_interface.h"
#include "support/state_fixture.h"

namespace korvex::testing {

// Saves what widget shows as name.png in the build folder, for looking at the windows.
inline bool SaveScreenshot(QWidget& widget, const char* name) {
  return widget.grab().save(QDir(QStringLiteral(KORVEX_SCREENSHOT_DIR))
                                .filePath(QString::fromUtf8(name) + QStringLiteral(".png")));
}

// Acts on the modal dialog of type Dialog once its event loop runs. When no such dialog shows up,
// the modal dialog there is (if any) is rejected after a while, so that the test goes on and fails
// instead of waiting.
template <typename Dialog>
void WhenModal(std::function<void(Dialog&)> act, int tries = 200) {
  QTimer::singleShot(10, [act, tries] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<Dialog*>(modal)) {
      act(*dialog);
    } else if (tries > 0) {
      WhenModal<Dialog>(act, tries - 1);
    } else if (auto* other = qobject_cast<QDialog*>(modal)) {
      other->reject();
    }
  });
}

// A working folder with a route folder (a CSV route that the pipeline can process, an RW route, a
// directive route and a subfolder) and a train folder with one train; global and sigsys point at
// them, and the program's messages are recorded.
struct GuiFixture : FreshState {
  GuiFixture() {
    sigsys.name = kDefaultSignalSystem;
    work.Write("routes/line.csv", "With Track\r\n0, .Height 1,\r\n100,\r\n");
    work.Write("routes/hills.rw", "[Route]\r\nComment = Hills\r\n");
    work.Write("routes/story.kvf", "#notes<>A story#endnotes<>\r\n");
    work.Write("routes/sub/inner.csv", "With Track\r\n");
    work.Write("trains/Sprinter/train.dat", "BVE1200000\r\n");
    global.routefolder = work.path() + "/routes";
    global.currentfolder = global.routefolder;
    global.trainfolder = work.path() + "/trains";
    global.tempcsv = global.routefolder + "/kvxtemp.csv";
    global.bvefolder = work.path() + "/bve";
    global.bveexe = "bve.exe";
  }
};

}  // namespace korvex::testing
