/*
 * Fills the starting options dialog from a StartingOptionsForm and reads its controls back into
 * one. On WM_INITDIALOG the procedure sets the texts and shows the form from OpenStartingOptions;
 * a leaving button hands the form read back to LeaveStartingOptions and then ends the dialog with
 * its own number. The names of the signal systems live in an OptionsDialog beside the controls for
 * as long as the dialog runs.
 */
#include "win32/starting_options_dialog.h"

#include "platform/windows_api.h"

#include <span>
#include <string>
#include <vector>

#include "shell/starting_options.h"
#include "win32/control_text.h"
#include "win32/display_text.h"
#include "win32/modal_dialog.h"
#include "win32/resource_ids.h"

namespace korvex {

namespace {

// The groups and the label, which carry no option, by their items in the template.
const ControlText kGroupTexts[] = {{KORVEX_SIGNALLING_GROUP, kSignallingGroup},
                                   {KORVEX_ADHESION_GROUP, kAdhesionGroup},
                                   {KORVEX_ALT_PATH_GROUP, kAltPathGroup},
                                   {KORVEX_TIMETABLE_GROUP, kTimetableGroup},
                                   {KORVEX_CHANCE_LABEL, kChanceLabel}};

// The signal systems as the list shows them, each row's bytes in list order.
struct OptionsDialog {
  // The list itself holds the names converted by DisplayText, so Form takes them from here instead
  // of reading them back. The selected index applies to both, so their order must stay the same.
  std::vector<std::string> systems;
};

bool IsLeavingButton(int id) {
  for (const ControlText& button : kLeavingButtons) {
    if (button.id == id) return true;
  }
  return false;
}

void SetTexts(HWND dialog) {
  SetTitle(dialog, kStartingOptionsCaption);
  for (std::span<const ControlText> table : kOptionButtonTables) SetControls(dialog, table);
  SetControls(dialog, kGroupTexts);
  SetControl(dialog, kSignalSystemInfo);
  SetControls(dialog, kLeavingButtons);
}

// Expects an empty list, as it adds rows without clearing any; it runs once, on WM_INITDIALOG.
void Show(HWND dialog, const StartingOptionsForm& form, OptionsDialog& state) {
  for (std::span<const ControlText> table : kOptionButtonTables) {
    for (const ControlText& button : table) {
      CheckDlgButton(dialog, button.id, form.IsChecked(button.id) ? BST_CHECKED : BST_UNCHECKED);
    }
  }
  SetItemText(dialog, kChanceBox, form.chance);
  SetItemText(dialog, kStartTimeBox, form.starttime);
  state.systems = form.systems;
  for (const std::string& name : form.systems) {
    SendDlgItemMessageW(dialog, kSignalSystemList, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(DisplayText(name).c_str()));
  }
  // Comes after the rows are added, since an index can only select a row that exists.
  SendDlgItemMessageW(dialog, kSignalSystemList, CB_SETCURSEL, static_cast<WPARAM>(form.selected),
                      0);
}

// Collects the buttons from the same tables that Show sets them from, so a button added to a table
// is both shown and read back.
StartingOptionsForm Form(HWND dialog, const OptionsDialog& state) {
  StartingOptionsForm form;
  for (std::span<const ControlText> table : kOptionButtonTables) {
    for (const ControlText& button : table) {
      if (IsDlgButtonChecked(dialog, button.id) == BST_CHECKED) form.checked.insert(button.id);
    }
  }
  form.chance = TypedText(ItemText(dialog, kChanceBox));
  form.starttime = TypedText(ItemText(dialog, kStartTimeBox));
  form.systems = state.systems;
  // CB_GETCURSEL gives -1 (CB_ERR) when no row is selected, and the form carries that on.
  form.selected =
      static_cast<int>(SendDlgItemMessageW(dialog, kSignalSystemList, CB_GETCURSEL, 0, 0));
  return form;
}

INT_PTR CALLBACK StartingOptionsProcedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  // Messages such as WM_SETFONT arrive before WM_INITDIALOG and get null here, so state may be
  // used only in the branches below that handle a message known to come later.
  auto* state = static_cast<OptionsDialog*>(DialogState(dialog, message, lparam));
  if (message == WM_INITDIALOG) {
    SetTexts(dialog);
    Show(dialog, OpenStartingOptions(), *state);
    return TRUE;
  }
  // FALSE leaves a message to the system's own dialog handling. The close box comes back from
  // there as a WM_COMMAND with IDCANCEL, whose high word is 0, the value of BN_CLICKED.
  if (message != WM_COMMAND || HIWORD(wparam) != BN_CLICKED) return FALSE;
  const int id = LOWORD(wparam);
  if (id == kSignalSystemInfoButton) {
    // Passes on the controls as they stand now, including changes not yet taken over; the dialog
    // stays open.
    ShowSignalSystemInfo(Form(dialog, *state));
    return TRUE;
  }
  if (!IsLeavingButton(id)) return FALSE;
  LeaveStartingOptions(id, Form(dialog, *state));
  EndDialog(dialog, id);
  return TRUE;
}

}  // namespace

int RunStartingOptionsDialog(WindowHandle owner) {
  // May live on the stack, as the modal call returns only after the dialog has ended.
  OptionsDialog state;
  return ShowModalDialog(owner, KORVEX_STARTING_OPTIONS_DIALOG, StartingOptionsProcedure, &state);
}

}  // namespace korvex
