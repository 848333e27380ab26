// The exports of the laboratory's typed values and its CSVs: a value from the page's fields, taken
// as the address takes it and applied where the keys are; the run's and the map's numbers as the
// core writes them.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "hosts/browser/page_exports.h"
#include "hosts/browser/page_instance.h"
#include "laboratory/lab_run_record.h"
#include "laboratory/lab_settings.h"
#include "laboratory/lab_units.h"

using pendulums::page;

namespace {

int answer(const std::string& error) {
  const std::size_t n = std::min(error.size(), sizeof page.labText - 1);
  error.copy(page.labText, n);
  page.labText[n] = 0;
  return static_cast<int>(n);
}

}  // namespace

// One "name=value" in the first `length` bytes of the lab text, name one of links, a, w, c,
// length, stop ("stop=" for none). 0 when it is taken, to apply at the end of the next refresh;
// otherwise the lab text holds the one-line message, its length returned, and nothing changes.
PENDULUMS_EXPORT("pendulums_lab_set") int pendulumsLabSet(int length) {
  using pendulums::LabTypedValue;
  if (page.labFollower.laboratory == nullptr || length < 0 ||
      length >= static_cast<int>(sizeof page.labText)) {
    return answer("no laboratory runs");
  }
  const std::string_view text(page.labText, static_cast<std::size_t>(length));
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return answer("no value");
  const std::string_view name = text.substr(0, equals);
  const std::string_view value = text.substr(equals + 1);
  if (name == "stop" && value.empty()) {
    page.labFollower.type(LabTypedValue::stopAt, -1);
    return 0;
  }
  pendulums::LabSettings settings;
  std::string error;
  if (!pendulums::setLabValue(settings, name, value, error)) return answer(error);
  if (name == "links") {
    page.labFollower.type(LabTypedValue::links, settings.links);
  } else if (name == "a") {
    page.labFollower.type(LabTypedValue::a, settings.a);
  } else if (name == "w") {
    page.labFollower.type(LabTypedValue::w, settings.w);
  } else if (name == "c") {
    page.labFollower.type(LabTypedValue::c, settings.c);
  } else if (name == "length") {
    page.labFollower.type(LabTypedValue::rodCentimetres, settings.rodCentimetres);
  } else if (name == "stop") {
    page.labFollower.type(LabTypedValue::stopAt, settings.stopAt);
  } else {
    return answer("not a value the page types");
  }
  return 0;
}

// The run so far as CSV, into the CSV text; its length, 0 when no laboratory runs.
PENDULUMS_EXPORT("pendulums_lab_run_csv") int pendulumsLabRunCsv() {
  page.csv.clear();
  if (page.labFollower.laboratory == nullptr) return 0;
  pendulums::writeLabRunCsv(page.labFollower.laboratory->runRecord(), page.csv);
  return static_cast<int>(page.csv.size());
}

// The stability map's found cells as CSV, into the CSV text; its length.
PENDULUMS_EXPORT("pendulums_lab_map_csv") int pendulumsLabMapCsv() {
  page.csv.clear();
  if (page.labFollower.laboratory == nullptr) return 0;
  pendulums::writeLabMapCsv(page.labFollower.laboratory->map(), page.csv);
  return static_cast<int>(page.csv.size());
}

PENDULUMS_EXPORT("pendulums_lab_csv_text") const char* pendulumsLabCsvText() {
  return page.csv.data();
}

// The laboratory's stop time, negative for none; and its rod length shown, in centimetres.
PENDULUMS_EXPORT("pendulums_lab_stop_at") double pendulumsLabStopAt() {
  const pendulums::LabState* lab = page.labFollower.live;
  return lab != nullptr ? lab->stopAt : -1;
}

// The fields' units beside them, as the readout turns them: a in millimetres and w in hertz for
// rods of `centimetres`.
PENDULUMS_EXPORT("pendulums_lab_millimetres")
double pendulumsLabMillimetres(double a, double centimetres) {
  return pendulums::LabUnits{centimetres}.millimetres(a);
}

PENDULUMS_EXPORT("pendulums_lab_hertz") double pendulumsLabHertz(double w, double centimetres) {
  return pendulums::LabUnits{centimetres}.hertz(w);
}
