# Figures from processor time (-v program=NAME, after json_runs.awk): each
# benchmark's median and quartiles over its repetitions in nanoseconds, and
# for a pair timed against its floor (NAMEOverFloor, reported as NAME) the
# median over repetitions of its pairs' median ratio and quartiles.
BEGIN {
  split("name family_index per_family_instance_index run_name run_type repetitions " \
    "repetition_index threads iterations real_time cpu_time time_unit error_occurred " \
    "error_message label", keys)
  for (i in keys) standard[keys[i]] = 1
}

function to_ns(t, unit) {
  return unit == "ms" ? t * 1e6 : unit == "us" ? t * 1e3 : unit == "s" ? t * 1e9 : t
}

function on_run(   name, c, k) {
  if (field["run_type"] != "iteration") return
  name = field["name"]
  if (!(name in order)) { order[name] = run_order(); names[++n] = name }
  if (field["error_occurred"] == "true") { message[name] = field["error_message"]; return }
  c = ++count[name]
  figure[name, "", c] = to_ns(field["cpu_time"], field["time_unit"])
  for (k in field) {
    if (k in standard) continue
    figure[name, k, c] = field[k]
    if (!((name, k) in known)) { known[name, k] = 1; counters[name] = counters[name] " " k }
  }
}

# The q quantile of what name reported as key, interpolated between ranks.
function quantile(name, key, q,   m, i, j, v, sorted, at, below) {
  m = count[name]
  for (i = 1; i <= m; i++) {
    v = figure[name, key, i]
    for (j = i - 1; j >= 1 && sorted[j] > v; j--) sorted[j + 1] = sorted[j]
    sorted[j + 1] = v
  }
  at = 1 + q * (m - 1)
  below = int(at)
  return below >= m ? sorted[m] : sorted[below] + (sorted[below + 1] - sorted[below]) * (at - below)
}

END {
  sort_by_order(names, n, order)
  for (i = 1; i <= n; i++) {
    name = names[i]
    if (name in message) { emit("error", name, message[name]); continue }
    if (family(name) ~ /OverFloor$/) {
      base = family(name)
      sub(/OverFloor$/, "", base)
      emit("ratio", base arguments(name), quantile(name, "over_floor", 0.5),
        quantile(name, "over_floor_q1", 0.5), quantile(name, "over_floor_q3", 0.5))
      continue
    }
    rest = ""
    split(substr(counters[name], 2), ks, " ")
    for (j = 1; j in ks; j++) rest = rest (j > 1 ? " " : "") ks[j] "=" quantile(name, ks[j], 0.5)
    emit("row", name, quantile(name, "", 0.5), quantile(name, "", 0.25), quantile(name, "", 0.75), rest)
  }
}
