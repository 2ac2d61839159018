#include "directives/plain_text.h"

#include <algorithm>

#include "core/buffered_file.h"
#include "core/pass_progress.h"

namespace korvex {

bool CopyPlainText(BufferedFile* in, BufferedFile* out, PassProgress& bar, std::string_view stops) {
  const int from = in->getpos();
  if (from < 0) return false;
  const int end = std::min(in->size(), bar.NextReport(from));
  if (end <= from) return false;
  const std::string_view rest(in->data() + from, static_cast<size_t>(end - from));
  const size_t length = std::min(rest.find_first_of(stops), rest.size());
  if (length == 0) return false;
  if (out != nullptr) out->putstring(rest.substr(0, length));
  const int stop = from + static_cast<int>(length);
  in->setpos(stop, 0);
  bar.Update(stop);
  return true;
}

}  // namespace korvex
