#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace korvex {

class BufferedFile;

// The route reader's command matcher, handed down because the pre-pass lies below the route
// reader: on a match it returns the command id, leaves the position on the construct's last
// character and puts the parameters, ";" between them, into params; otherwise it returns a
// negative value and puts the position back after the character just read.
using RouteCommandMatcher = int (*)(BufferedFile* file, bool csv, std::string& params, int first,
                                    int last);

// The route command ids of the simulator's own constructs the pre-pass carries out.
inline constexpr int kCharacterConstructId = 99;     // $chr(n)
inline constexpr int kRandomConstructId = 100;       // $rnd(a;b)
inline constexpr int kSubstituteDefinitionId = 101;  // $sub(n)=...,
inline constexpr int kSubstituteUseId = 102;         // $sub(n)
// Substitution value lists, numbered 0 to 31.
inline constexpr int kSubstituteLists = 32;

// The simulator's $rnd(a;b), $sub(n)=..., and $sub(n), carried out the way Korvex does in one
// pass; the substitution lists live as long as the object.
class SimulatorConstructs {
 public:
  // matcher must not be null.
  explicit SimulatorConstructs(RouteCommandMatcher matcher) : matcher_(matcher) {}

  // At the "$" just read from in: writes what the construct that begins there stands for to out
  // and leaves in after it, or writes the "$" when none begins there.
  void AtDollar(BufferedFile* in, BufferedFile* out);

  // The argument of one of the simulator's directives with the constructs in it carried out,
  // $chr(n) too (the directive itself is carried out here, so nothing is left for the simulator
  // to carry out in it).
  std::string ExpandArgument(std::string_view argument);

 private:
  // AtDollar, with $chr(n) among the constructs when characters is set.
  void Construct(BufferedFile* in, BufferedFile* out, bool characters);

  RouteCommandMatcher matcher_;
  std::array<std::vector<std::string>, kSubstituteLists> lists_;
};

}  // namespace korvex
