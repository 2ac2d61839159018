#pragma once

// The numbers of the resource script's menu, icon and templates (resources/korvex.rc), and of the
// templates' items that carry no option: the script and the code that loads them include this
// one header. The items that the shell names have the shell's numbers in the script; the tests
// find each of them in its template.

#define KORVEX_MAIN_MENU 100
#define KORVEX_PROGRAM_ICON 500

#define KORVEX_ABOUT_DIALOG 200
#define KORVEX_ABOUT_TEXT 201

#define KORVEX_CONFIGURE_DIALOG 400
#define KORVEX_CONFIGURE_FIRST_LABEL 411  // the labels of the four boxes follow in their order
#define KORVEX_CONFIGURE_EXAMPLE 415

#define KORVEX_ROUTE_INFO_DIALOG 600
#define KORVEX_TRAIN_INFO_DIALOG 620

#define KORVEX_STARTING_OPTIONS_DIALOG 630
#define KORVEX_SIGNALLING_GROUP 670
#define KORVEX_ADHESION_GROUP 671
#define KORVEX_ALT_PATH_GROUP 672
#define KORVEX_TIMETABLE_GROUP 673
#define KORVEX_CHANCE_LABEL 674
