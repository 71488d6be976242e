#pragma once

#include "run/run_state.h"

namespace tessaline::run {

// Holds the run state for one run, preview, undo or name list export, and
// puts its flags back however that ends, an exception included. The windows
// pump events while one is under way, so a second click can ask for another:
// it is refused (started() is false) and touches nothing.
class RunScope {
 public:
  explicit RunScope(RunState& state) : m_state(state), m_started(!state.busy) {
    if (m_started) m_state.busy = true;
  }
  ~RunScope() {
    if (!m_started) return;
    m_state.previewMode = false;
    m_state.stopRequested = false;
    m_state.insideProgress = false;
    m_state.busy = false;
  }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

  bool started() const { return m_started; }

 private:
  RunState& m_state;
  bool m_started;
};

// Sets a flag for the life of a scope.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
  ~FlagScope() { m_flag = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& m_flag;
};

}  // namespace tessaline::run
