#include "route/reshape.h"

#include "core/stack.h"
#include "core/text.h"

namespace korvex {
namespace {

constexpr double kRwHeightOffset = 0.3;
// Past this many decimals a height is written as it is, its trailing zeros left out.
constexpr int kMaxHeightDecimals = 20;

std::string PopText(Stack& pieces) {
  std::string text;
  pieces.PopString(text, true, kMaxParameterPiece);
  return text;
}

}  // namespace

void ReshapePole(std::string& params) {
  Stack pieces;
  SiftParameters(params, &pieces);
  const int rails = pieces.PopInt(0, true);
  std::string second = PopText(pieces);
  int index = 0;
  std::string file = second;
  if (IsNumber(second)) {
    index = TextToInt(second);
    file = PopText(pieces);
  }
  params = Format("%d;%d;%s", rails, index, file.c_str());
}

void ReshapeForm(std::string& params) {
  Stack pieces;
  SiftParameters(params, &pieces);
  const int rail = pieces.PopInt(0, true);
  const std::string side = PopText(pieces);
  const int roof = pieces.PopInt(0, true);
  const int form = pieces.PopInt(0, true);
  const int sideNumber = TextToInt(side);
  if (sideNumber == 9) {
    params = Format("%d;r;%d;%d", rail, roof, form);
  } else if (sideNumber == -9) {
    params = Format("%d;l;%d;%d", rail, roof, form);
  } else {
    params = Format("%d;%s;%d;%d", rail, side.c_str(), roof, form);
  }
}

// The sum is the one the simulator reads an RW height as, written with as many decimals as it
// takes to read back as that very number (6.8275 gives 7.1274999999999995).
void ReshapeHeight(std::string& params) {
  Stack pieces;
  SiftParameters(params, &pieces);
  const double height = TextToDouble(Trimmed(PopText(pieces))) + kRwHeightOffset;
  params = ShortestDecimal(height);
  const size_t point = params.find('.');
  const size_t decimals = point == std::string::npos ? 0 : params.size() - point - 1;
  if (decimals <= static_cast<size_t>(kMaxHeightDecimals)) return;
  params = Format("%.*f", kMaxHeightDecimals, height);
  CropFloat(params);
}

// The name is the first piece; the simulator reads the other pieces (times, signal, system,
// sound) of an RW station as those of a CSV Track.Station, so they stay as written.
void ReshapeStation(std::string& params) {
  for (char& c : params) {
    if (c == ';' || c == ',') break;
    if (c == '(') c = '[';
    if (c == ')') c = ']';
  }
}

void ReshapeFolder(std::string& params) {
  Stack pieces;
  SiftParameters(params, &pieces);
  params = PopText(pieces);
}

}  // namespace korvex
