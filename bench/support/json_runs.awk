# Reads a Google Benchmark program's JSON output and calls on_run() once per
# reported run, its fields in field[] (strings unquoted), in the order the
# program reported them. The reporter writes one field a line.
/^  "benchmarks": \[/ { in_runs = 1; next }
in_runs && /^    \{$/ { split("", field); next }
in_runs && /^    \}/ { on_run(); next }
in_runs && /^      "/ {
  line = $0
  sub(/^ *"/, "", line)
  key = substr(line, 1, index(line, "\"") - 1)
  value = substr(line, index(line, "\": ") + 3)
  sub(/,$/, "", value)
  if (value ~ /^"/) {
    value = substr(value, 2, length(value) - 2)
    gsub(/\\"/, "\"", value)
    gsub(/\\\\/, "\\", value)
  }
  field[key] = value
}

# Where a run stands in its program: by family, then by arguments.
function run_order() { return field["family_index"] * 100000 + field["per_family_instance_index"] }

# The run's family name, before its arguments.
function family(name) { return name ~ /\// ? substr(name, 1, index(name, "/") - 1) : name }
function arguments(name) { return name ~ /\// ? substr(name, index(name, "/")) : "" }

# Sorts names[1..n] by order[name].
function sort_by_order(names, n, order,   i, j, v) {
  for (i = 2; i <= n; i++) {
    v = names[i]
    for (j = i - 1; j >= 1 && order[names[j]] > order[v]; j--) names[j + 1] = names[j]
    names[j + 1] = v
  }
}

# One line of the figures table.awk prints: tab-separated kind, program,
# benchmark, then for "row" and "ratio" the median, first and third quartile
# and any further counters, for "error" the message.
function emit(kind, name, a, b, c, rest) {
  printf "%s\t%s\t%s\t%s\t%s\t%s\t%s\n", kind, program, name, a, b, c, rest
}
