/*
 * Keeps the latest samples of a run in a ring and writes the run, and the map's verdicts, as CSV
 * text. The run's writer reads the ring by age through row, so it need not know where the ring
 * wraps. Both writers replace what out held.
 */
#include "laboratory/lab_run_record.h"

#include <cstdio>

#include "laboratory/lab_trajectory_text.h"
#include "words/catalogue.h"

namespace pendulums {

LabRunRecord::LabRunRecord(int rows)
    : ring_(static_cast<std::size_t>(rows > 0 ? rows : capacity)),
      rows_(rows > 0 ? rows : capacity) {}

void LabRunRecord::sample(const LabState& lab) {
  // One link count and one set of parameters stand for all the rows, so the ring has to be cleared
  // before a new number of links is sampled, or older rows would be written under the wrong
  // header.
  links_ = chainLinks(lab.params);
  params_ = lab.params;
  // The next free slot, or the oldest row once full: with rows_ 4, start_ 1 and size_ 4 it is slot
  // 1, which is overwritten while start_ moves on to 2.
  Row& r = ring_[static_cast<std::size_t>((start_ + size_) % rows_)];
  if (size_ < rows_) {
    ++size_;
  } else {
    start_ = (start_ + 1) % rows_;
  }
  r.step = lab.steps;
  r.t = lab.state.t();
  for (int i = 0; i < maxLinks; ++i) {
    r.theta[static_cast<std::size_t>(i)] = i < links_ ? lab.state.theta(i) : 0.0;
    r.omega[static_cast<std::size_t>(i)] = i < links_ ? lab.state.omega(i) : 0.0;
  }
}

const LabRunRecord::Row& LabRunRecord::row(int i) const {
  return ring_[static_cast<std::size_t>((start_ + i) % rows_)];
}

void writeLabRunCsv(const LabRunRecord& record, std::string& out) {
  out.clear();
  const int links = record.links();
  int first = 0;
  // With the last t at 650, rows before 50 are skipped. An empty record leaves first at 0 and the
  // span at 0, and the comment and header lines are still written.
  if (record.size() > 0) {
    const double since = record.row(record.size() - 1).t - LabRunRecord::keptTime;
    while (first < record.size() && record.row(first).t < since) ++first;
  }
  const double span =
      record.size() > first ? record.row(record.size() - 1).t - record.row(first).t : 0.0;
  const ChainParams& p = record.params();
  char line[1024];
  int n = std::snprintf(line, sizeof line, words().lab.runCsvCommentFormat, links, p.a, p.w, p.c,
                        span, LabRunRecord::keptTime);
  out.append(line, static_cast<std::size_t>(n));
  out += '\n';
  n = std::snprintf(line, sizeof line, "step,t");
  n += writeLabTrajectoryNames(line + n, sizeof line - static_cast<std::size_t>(n), links, "");
  out.append(line, static_cast<std::size_t>(n));
  out += '\n';
  // An estimate that spares regrowth, 174 bytes a row for 3 links; it is no limit, as append still
  // grows the text.
  out.reserve(out.size() + static_cast<std::size_t>(record.size() - first) * (30 + 48 * links));
  for (int i = first; i < record.size(); ++i) {
    const LabRunRecord::Row& r = record.row(i);
    // 17 significant digits bring back the same double when read.
    n = std::snprintf(line, sizeof line, "%lld,%.17g", r.step, r.t);
    n += writeLabTrajectoryValues(line + n, sizeof line - static_cast<std::size_t>(n),
                                  r.theta.data(), r.omega.data(), links, links);
    out.append(line, static_cast<std::size_t>(n));
    out += '\n';
  }
}

void writeLabMapCsv(const LabMap& map, std::string& out) {
  out = "a,w,maxModulus,stable\n";
  char line[128];
  for (int row = 0; row < LabMap::rows; ++row) {
    for (int column = 0; column < LabMap::columns; ++column) {
      // Cells without a verdict of their own get no line, so the rows can have gaps.
      if (!map.ownVerdict(column, row)) continue;
      const int n =
          std::snprintf(line, sizeof line, "%.9g,%.9g,%.9g,%d\n", LabMap::cellCentreA(row),
                        LabMap::cellCentreW(column), map.maxModulus(column, row),
                        map.shown(column, row) == LabMap::Cell::stable ? 1 : 0);
      out.append(line, static_cast<std::size_t>(n));
    }
  }
}

}  // namespace pendulums
