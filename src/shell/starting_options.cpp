/*
 * Carries the options of the starting dialog from global and sigsys into a StartingOptionsForm and
 * back. OpenStartingOptions fills the form, and LeaveStartingOptions takes it over and saves it if
 * the choice leads to a processing run. Two tables tie control numbers to fields of global;
 * opening and leaving both walk them, so a new row works in both directions. The signal system's
 * name lives in sigsys, and the info button changes it while the dialog is still open.
 */
#include "shell/starting_options.h"

#include <algorithm>
#include <vector>

#include "core/bve_time.h"
#include "core/settings.h"
#include "core/text.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/user_interface.h"
#include "shell/configure.h"
#include "shell/list_order.h"
#include "shell/processing_run.h"
#include "shell/route_info.h"
#include "signals/signal_system.h"

namespace korvex {

namespace {

// Ties a check box to its setting through a pointer to member, so that one loop can serve every
// row. A nonzero setting shows as checked and is written back as 1.
struct CheckBoxField {
  int id;
  int GlobalSettings::*field;
};

const CheckBoxField kCheckBoxes[] = {
    {kTiltingBox, &GlobalSettings::tilting},
    {kSigDistancesBox, &GlobalSettings::sigdistances},
    {kTrackQualityBox, &GlobalSettings::trackquality},
    {kStationWaitBox, &GlobalSettings::stationwait},
    {kStationJamBox, &GlobalSettings::stationjam},
    {kStarterAspectBox, &GlobalSettings::starteraspect},
    {kDevModeBox, &GlobalSettings::devmode},
    {kShowErrorsBox, &GlobalSettings::showerrors},
    {kEaseStrictnessBox, &GlobalSettings::easestrict},
};

// A radio group is read in its order of precedence: the first checked button wins, and the
// fallback applies when none is checked.
struct RadioGroup {
  // The setting holds the number of the chosen button itself, so nothing is translated between
  // control and option.
  int GlobalSettings::*field;
  // The fallback is not in this list, so code that needs the whole group must handle it as well,
  // as HasButton and CheckRadioButton do.
  std::vector<int> precedence;
  int fallback;

  bool HasButton(int id) const {
    return id == fallback ||
           std::find(precedence.begin(), precedence.end(), id) != precedence.end();
  }
};

const RadioGroup kRadioGroups[] = {
    {&GlobalSettings::signalling,
     {kSignallingMedium, kSignallingLight, kSignallingStrong},
     kSignallingNone},
    {&GlobalSettings::adhesion, {kAdhesionGood, kAdhesionRandom, kAdhesionPoor}, kAdhesionNone},
    {&GlobalSettings::altpathtrains, {kAltPathRelocate, kAltPathRemove}, kAltPathLeave},
    {&GlobalSettings::timetablemode,
     {kTimetableRandom, kTimetableCustom, kTimetableRealTime},
     kTimetableDefault},
};

constexpr int kMinutesPerDay = 1440;
constexpr int kMaxChance = 100;

// The real-time start: the clock with its seconds rounded down to a half minute, one minute on.
constexpr int kRealTimeStep = 30;
constexpr int kRealTimeLead = 60;

// The selected list entry becomes the chosen system's name when it fits the record.
void TakeOverSignalSystemName(const StartingOptionsForm& form) {
  // -1 means that nothing is selected. It is ruled out before the cast, which would turn it into a
  // huge index.
  if (form.selected < 0 || static_cast<size_t>(form.selected) >= form.systems.size()) return;
  const std::string& name = form.systems[static_cast<size_t>(form.selected)];
  // A name that is too long is not cut; the name chosen before stays.
  if (name.size() <= kMaxSigsysName) sigsys.name = name;
}

bool IsDefaultSystem(const std::string& name) {
  return SameIgnoringCase(name, kDefaultSignalSystem);
}

}  // namespace

StartingOptionsForm OpenStartingOptions() {
  StartingOptionsForm form;
  for (const CheckBoxField& box : kCheckBoxes) {
    if (global.*box.field != 0) form.checked.insert(box.id);
  }
  for (const RadioGroup& group : kRadioGroups) {
    // A stored number that names no button leaves its group unchecked, and TakeOverStartingOptions
    // then stores the group's fallback.
    if (group.HasButton(global.*group.field)) form.checked.insert(global.*group.field);
  }
  form.chance = Format("%u", static_cast<unsigned>(global.altpathchance));
  // The text has no seconds: 59445 shows as "16.30", which reads back as 59400 if the custom time
  // is used.
  Sec2BVETime(form.starttime, global.starttime);
  form.starttime = form.starttime.substr(0, kStartTimeTextLength);

  SignalSystemList installed = FillSignalSystemsList();
  std::vector<std::string> added{kDefaultSignalSystem};
  added.insert(added.end(), installed.names.begin(), installed.names.end());
  // The default sits at index 0 of added, so each installed system moves up by one, and 0 is also
  // the choice when none is selected.
  size_t chosen = installed.selected >= 0 ? static_cast<size_t>(installed.selected) + 1 : 0;
  std::vector<size_t> order = ListOrder(added);
  // order holds indexes into added, so the chosen entry is recognised by its old index. With added
  // as default, "Zeta", "alpha lights" and chosen 1, the order is 2, 0, 1 and selected becomes 2.
  for (size_t i = 0; i < order.size(); ++i) {
    form.systems.push_back(added[order[i]]);
    if (order[i] == chosen) form.selected = static_cast<int>(i);
  }
  return form;
}

void CheckRadioButton(StartingOptionsForm& form, int id) {
  for (const RadioGroup& group : kRadioGroups) {
    // Without this check a click in one group would clear the others too.
    if (!group.HasButton(id)) continue;
    form.checked.erase(group.fallback);
    for (int button : group.precedence) form.checked.erase(button);
    // Inserted last, because id is among the buttons just erased.
    form.checked.insert(id);
  }
}

void TakeOverStartingOptions(const StartingOptionsForm& form) {
  for (const CheckBoxField& box : kCheckBoxes) global.*box.field = form.IsChecked(box.id) ? 1 : 0;
  for (const RadioGroup& group : kRadioGroups) {
    int value = group.fallback;
    for (int id : group.precedence) {
      if (form.IsChecked(id)) {
        value = id;
        break;
      }
    }
    global.*group.field = value;
  }
  global.altpathchance = ReadChance(form.chance);
  // This must come after the loop over the radio groups, since it needs the timetable mode just
  // taken over.
  global.starttime = LeavingStartTime(global.timetablemode, form.starttime, global.starttime);
  TakeOverSignalSystemName(form);
  // Decided from the name that is now in force, which is the earlier one if the selected entry did
  // not fit.
  sigsys.customsignals = !IsDefaultSystem(sigsys.name);
}

void LeaveStartingOptions(int choice, const StartingOptionsForm& form) {
  if (!IsProcessingChoice(choice)) return;
  TakeOverStartingOptions(form);
  SaveSettings();
}

int LeavingStartTime(int timetablemode, const std::string& timebox, int starttime) {
  switch (timetablemode) {
    case kTimetableCustom:
      return BVETime2Sec(timebox.substr(0, kStartTimeTextLength));
    case kTimetableRealTime: {
      TimeOfDay now = LocalTimeOfDay();
      // Integer division drops the part of a half minute: 14:07:45 gives 50400 + 420 + 30 + 60 =
      // 50910.
      return now.hour * 3600 + now.minute * 60 + now.second / kRealTimeStep * kRealTimeStep +
             kRealTimeLead;
    }
    case kTimetableRandom:
      // The remainder is taken before multiplying, so the last possible start is 1439 * 60 =
      // 86340.
      return Random() % kMinutesPerDay * 60;
    default:
      return starttime;
  }
}

int ReadChance(const std::string& box) {
  return std::clamp(TextToInt(box), 0, kMaxChance);
}

void ShowSignalSystemInfo(const StartingOptionsForm& form) {
  // Changes the name alone; customsignals waits until the dialog is left for a run.
  TakeOverSignalSystemName(form);
  if (IsDefaultSystem(sigsys.name)) return;
  std::string text = GetSignalSystemInfo(sigsys.name);
  CleanText(text, static_cast<int>(kSignalSystemInfoSize), true);
  Ui().ShowMessage(sigsys.name, text, MessageIcon::kInformation);
}

}  // namespace korvex
