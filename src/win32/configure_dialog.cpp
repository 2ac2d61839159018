/*
 * Runs the modal dialogs for the configuration and for the program's description. Open fills the
 * boxes and remembers what it put there; Save compares the boxes with that memory, asks about
 * missing folders and stores the result. The memory is a ConfigureDialog owned by
 * RunConfigureDialog, which the dialog procedure gets back through DialogState.
 */
#include "win32/configure_dialog.h"

#include "platform/windows_api.h"

#include <array>
#include <iterator>
#include <string>

#include "shell/about.h"
#include "shell/configure.h"
#include "win32/control_text.h"
#include "win32/display_text.h"
#include "win32/modal_dialog.h"
#include "win32/resource_ids.h"

namespace korvex {

namespace {

constexpr size_t kBoxes = std::size(kConfigureBoxes);

// The fields as they were put into the boxes, in the order of kConfigureBoxes.
struct ConfigureDialog {
  std::array<std::string, kBoxes> shown;
};

void Open(HWND dialog, ConfigureDialog& state) {
  SetTitle(dialog, kConfigureCaption);
  const ConfigureForm form = OpenConfigure();
  // The order must be that of kConfigureBoxes: index i ties together label, box and remembered
  // text, and Save builds its form by the same order.
  state.shown = {form.bvefolder, form.routefolder, form.trainfolder, form.bveexe};
  for (size_t i = 0; i < kBoxes; ++i) {
    SetItemText(dialog, KORVEX_CONFIGURE_FIRST_LABEL + static_cast<int>(i),
                kConfigureBoxes[i].text);
    SetItemText(dialog, kConfigureBoxes[i].id, state.shown[i]);
  }
  SetItemText(dialog, KORVEX_CONFIGURE_EXAMPLE, ConfigureExample());
  SetControl(dialog, kConfigureSaveButton);
  SetControl(dialog, kConfigureCancelButton);
}

// False when the user chose to stay in the dialog rather than save a folder that does not exist.
bool Save(HWND dialog, const ConfigureDialog& state) {
  // A box left as it was shown keeps the field's own bytes, whatever their code page.
  std::array<std::string, kBoxes> typed;
  for (size_t i = 0; i < kBoxes; ++i) {
    std::wstring text = ItemText(dialog, kConfigureBoxes[i].id);
    // The comparison is made on the displayed form, so a text changed and then changed back also
    // counts as untouched.
    typed[i] = text == DisplayText(state.shown[i]) ? state.shown[i] : TypedText(text);
  }
  const ConfigureForm form{typed[0], typed[1], typed[2], typed[3]};
  // Asked before anything is stored, so a No leaves the settings as they were.
  if (!ConfirmConfigureFolders(form)) return false;
  SaveConfigure(form);
  return true;
}

INT_PTR CALLBACK ConfigureProcedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* state = static_cast<ConfigureDialog*>(DialogState(dialog, message, lparam));
  if (message == WM_INITDIALOG) {
    Open(dialog, *state);
    return TRUE;
  }
  // Boxes send WM_COMMAND for other events too, such as a change of their text. The close box
  // arrives with a high word of 0, which equals BN_CLICKED, and so gets through.
  if (message != WM_COMMAND || HIWORD(wparam) != BN_CLICKED) return FALSE;
  switch (LOWORD(wparam)) {
    case kConfigureSaveButton.id:
      if (Save(dialog, *state)) EndDialog(dialog, kConfigureSaveButton.id);
      return TRUE;
    case kConfigureCancelButton.id:
    case IDCANCEL:  // the close box
      // The close box ends with the cancel button's number, so the caller sees one result for
      // both.
      EndDialog(dialog, kConfigureCancelButton.id);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK AboutProcedure(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_INITDIALOG) {
    SetTitle(dialog, kAboutCaption);
    SetItemText(dialog, KORVEX_ABOUT_TEXT, AboutText());
    SetControl(dialog, kAboutOkButton);
    return TRUE;
  }
  if (message != WM_COMMAND || HIWORD(wparam) != BN_CLICKED) return FALSE;
  const int id = LOWORD(wparam);
  if (id != kAboutOkButton.id && id != IDCANCEL) return FALSE;
  // Here the two ways out keep their own numbers, 1 for the button and 2 for the close box.
  EndDialog(dialog, id);
  return TRUE;
}

}  // namespace

int RunConfigureDialog(WindowHandle owner) {
  // May live on the stack, since the call below returns only once the dialog is gone.
  ConfigureDialog state;
  return ShowModalDialog(owner, KORVEX_CONFIGURE_DIALOG, ConfigureProcedure, &state);
}

int RunAboutDialog(WindowHandle owner) {
  return ShowModalDialog(owner, KORVEX_ABOUT_DIALOG, AboutProcedure, nullptr);
}

}  // namespace korvex
