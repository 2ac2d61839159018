#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/settings.h"
#include "shell/control_text.h"
#include "shell/processing_run.h"

namespace korvex {

// The dialog ends with the number of the button that left it: the choice codes kChoiceStartBve,
// kChoiceProcessOnly, kChoiceTechChart and kChoiceCancel of shell/processing_run.h.

// Control numbers of the dialog that carry options.
inline constexpr int kTiltingBox = 641;
inline constexpr int kSigDistancesBox = 646;
inline constexpr int kSignalSystemList = 642;
inline constexpr int kSignalSystemInfoButton = 643;
inline constexpr int kChanceBox = 645;
inline constexpr int kTrackQualityBox = 637;
inline constexpr int kStationWaitBox = 638;
inline constexpr int kStationJamBox = 639;
inline constexpr int kStarterAspectBox = 640;
inline constexpr int kDevModeBox = 631;
inline constexpr int kShowErrorsBox = 644;
inline constexpr int kStartTimeBox = 633;
inline constexpr int kEaseStrictnessBox = 632;

// Radio buttons: their numbers are the option codes of core/settings.h.

// The "hh.mm" text of the start-time box holds at most five characters.
inline constexpr size_t kStartTimeTextLength = 5;

// What the dialog shows, by control number.
struct StartingOptionsForm {
  std::set<int> checked;             // the check boxes and radio buttons that are checked
  std::string chance;                // box 645
  std::string starttime;             // box 633
  std::vector<std::string> systems;  // list 642 in list order, "BVE Default" among them
  int selected = -1;                 // the selected entry of systems, -1 for none

  bool IsChecked(int id) const { return checked.count(id) != 0; }
};

// The dialog as it opens: every option of global, the installed signal systems with the stored
// one selected ("BVE Default" when none of them is).
StartingOptionsForm OpenStartingOptions();

// Checks the radio button id and clears the other buttons of its group, as a click does. A
// number that names no button changes nothing.
void CheckRadioButton(StartingOptionsForm& form, int id);

// What leaving the dialog for a processing run takes over: every option into global (a radio
// group with no button checked gets its last value, the chance is clamped to 0..100), the start
// time the timetable mode gives (drawn for "Randomize", read from the clock for "Real-time") and
// the signal-system choice. The configuration file is not saved.
void TakeOverStartingOptions(const StartingOptionsForm& form);

// The dialog is left with a choice code. "Start BVE", "Process only" and "Tech chart" take the
// options over and save the configuration file (a file that cannot be written is reported);
// "Cancel" stores nothing.
void LeaveStartingOptions(int choice, const StartingOptionsForm& form);

// The start time the timetable mode gives: the box's first five characters for "Custom", the
// clock for "Real-time", a random whole minute for "Randomize", starttime itself otherwise.
int LeavingStartTime(int timetablemode, const std::string& timebox, int starttime);

// The chance box as a percentage: an unsigned decimal number (0 when it is none), at most 100.
int ReadChance(const std::string& box);

// "Info ->": takes the selected name over into sigsys.name and, for a custom system, shows its
// description in an information box captioned with its name; "BVE Default" has nothing to show.
void ShowSignalSystemInfo(const StartingOptionsForm& form);

// The dialog's caption and fixed texts: its groups, the controls with a text, group by group in
// the order they are shown, and the buttons that leave it, each numbered by its choice code.
inline constexpr const char* kStartingOptionsCaption = "Starting options";
inline constexpr ControlText kTopCheckBoxes[] = {{kTiltingBox, "Tilting train"},
                                                 {kSigDistancesBox, "Sig distances"}};
inline constexpr ControlText kSignalSystemInfo = {kSignalSystemInfoButton, "Info ->"};
inline constexpr const char* kSignallingGroup = "Random Signalling";
inline constexpr ControlText kSignallingButtons[] = {{kSignallingNone, "&No effect"},
                                                     {kSignallingLight, "Light Effect"},
                                                     {kSignallingMedium, "Medium Effect"},
                                                     {kSignallingStrong, "Strong Effect"}};
inline constexpr const char* kAdhesionGroup = "Adhesion";
inline constexpr ControlText kAdhesionButtons[] = {{kAdhesionNone, "No effect"},
                                                   {kAdhesionRandom, "Randomize"},
                                                   {kAdhesionGood, "Good adhesion"},
                                                   {kAdhesionPoor, "Poor adhesion"}};
inline constexpr const char* kAltPathGroup = "Alternative paths";
inline constexpr const char* kChanceLabel = "Chance %";  // beside kChanceBox
inline constexpr ControlText kAltPathButtons[] = {{kAltPathLeave, "Leave static trains"},
                                                  {kAltPathRemove, "Remove trains"},
                                                  {kAltPathRelocate, "Relocate trains"}};
inline constexpr ControlText kLowerCheckBoxes[] = {
    {kTrackQualityBox, "Randomize track quality"}, {kStationWaitBox, "Randomize min. station wait"},
    {kStationJamBox, "Randomize station jam"},     {kStarterAspectBox, "Randomize starter aspect"},
    {kDevModeBox, "Start in developer mode"},      {kShowErrorsBox, "Show route errors"}};
inline constexpr const char* kTimetableGroup = "Timetable";
inline constexpr ControlText kTimetableButtons[] = {{kTimetableDefault, "Default"},
                                                    {kTimetableCustom, "Custom (hh.mm)"},
                                                    {kTimetableRandom, "Randomize"},
                                                    {kTimetableRealTime, "Real-time"}};
inline constexpr ControlText kEaseStrictness = {kEaseStrictnessBox, "Ease strictness"};
// Every check box and radio button of the dialog, table by table.
inline constexpr std::span<const ControlText> kOptionButtonTables[] = {
    kTopCheckBoxes,   kSignallingButtons, kAdhesionButtons,     kAltPathButtons,
    kLowerCheckBoxes, kTimetableButtons,  {&kEaseStrictness, 1}};
inline constexpr ControlText kLeavingButtons[] = {{kChoiceStartBve, "Start BVE"},
                                                  {kChoiceProcessOnly, "Process only"},
                                                  {kChoiceTechChart, "Tech chart"},
                                                  {kChoiceCancel, "Cancel"}};

}  // namespace korvex
