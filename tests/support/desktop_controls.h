#pragma once

namespace korvex::testing {

// A control of the desktop's windows as the user sees it, whichever front end draws it: its
// number and its text.
struct DesktopControl {
  int id;
  const char* text;
};

// The "Starting options" dialog's controls that show a text.
inline constexpr DesktopControl kStartingOptionsControls[] = {
    {641, "Tilting train"},
    {646, "Sig distances"},
    {643, "Info ->"},
    {650, "&No effect"},
    {651, "Light Effect"},
    {652, "Medium Effect"},
    {656, "Strong Effect"},
    {653, "No effect"},
    {654, "Randomize"},
    {655, "Good adhesion"},
    {657, "Poor adhesion"},
    {700, "Leave static trains"},
    {701, "Remove trains"},
    {702, "Relocate trains"},
    {637, "Randomize track quality"},
    {638, "Randomize min. station wait"},
    {639, "Randomize station jam"},
    {640, "Randomize starter aspect"},
    {631, "Start in developer mode"},
    {644, "Show route errors"},
    {710, "Default"},
    {711, "Custom (hh.mm)"},
    {712, "Randomize"},
    {713, "Real-time"},
    {632, "Ease strictness"},
    {1, "Start BVE"},
    {2, "Cancel"},
    {6, "Process only"},
    {7, "Tech chart"}};

}  // namespace korvex::testing
