# Figures from instruction counts (-v program=NAME, after json_runs.awk).
# The first file lists callgrind's dumps in order: "loop N" for the
# instructions of a timed loop, "report" where the program reported a run;
# the program's JSON output follows. Each run's last loop before its report
# is the one it reported, so its instructions per iteration are N over the
# iterations reported. Every NAME beside NAMEFloor gets their ratio.
FNR == NR {
  if ($1 == "loop") loop = $2
  else if ($1 == "report") { reported[++reports] = loop; loop = "" }
  next
}

function on_run(   name) {
  name = field["name"]
  ++runs
  if (family(name) ~ /OverFloor$/) return
  order[name] = run_order()
  names[++n] = name
  if (field["error_occurred"] == "true") message[name] = field["error_message"]
  else if (reported[runs] == "") message[name] = "no timed loop was seen"
  else per_iteration[name] = reported[runs] / field["iterations"]
}

END {
  sort_by_order(names, n, order)
  for (i = 1; i <= n; i++) {
    name = names[i]
    if (name in message) { emit("error", name, message[name]); continue }
    v = per_iteration[name]
    emit("row", name, v, v, v, "")
  }
  for (i = 1; i <= n; i++) {
    name = names[i]
    floor = family(name) "Floor" arguments(name)
    if ((name in per_iteration) && (floor in per_iteration)) {
      v = per_iteration[name] / per_iteration[floor]
      emit("ratio", name, v, v, v, "")
    }
  }
}
