# Prints the figures of every program (lines from times.awk or
# instructions.awk; -v unit="ns" or "instructions"): each benchmark with its
# ratio to its program's blit (BM_BlitFullScreen), then each figure over its
# floor. Errors go to standard error, and make the exit status 1.
BEGIN { FS = "\t" }
$1 == "error" { printf "%s: %s: %s\n", $2, $3, $4 > "/dev/stderr"; errors++; next }
$1 == "row" {
  rows++; program[rows] = $2; name[rows] = $3; median[rows] = $4; q1[rows] = $5; q3[rows] = $6
  rest[rows] = $7
  if ($3 == "BM_BlitFullScreen") blit[$2] = $4
  next
}
$1 == "ratio" {
  ratios++; ratio_program[ratios] = $2; ratio_name[ratios] = $3
  ratio[ratios] = $4; ratio_q1[ratios] = $5; ratio_q3[ratios] = $6
}

function times_blit(i) {
  return program[i] in blit ? sprintf("%9.3f", median[i] / blit[program[i]]) : sprintf("%9s", "-")
}

END {
  if (unit == "ns") {
    printf "%-10s %-40s %12s %12s %12s %9s  %s\n", "program", "benchmark", "median ns", "q1 ns",
      "q3 ns", "x blit", "counters"
    for (i = 1; i <= rows; i++)
      printf "%-10s %-40s %12.1f %12.1f %12.1f %s  %s\n", program[i], name[i], median[i], q1[i],
        q3[i], times_blit(i), rest[i]
  } else {
    printf "%-10s %-40s %14s %9s\n", "program", "benchmark", "instructions", "x blit"
    for (i = 1; i <= rows; i++)
      printf "%-10s %-40s %14.0f %s\n", program[i], name[i], median[i], times_blit(i)
  }
  if (ratios > 0) {
    if (unit == "ns") {
      printf "\n%-10s %-40s %9s %9s %9s\n", "program", "over its floor, pair by pair", "median",
        "q1", "q3"
      for (i = 1; i <= ratios; i++)
        printf "%-10s %-40s %9.3f %9.3f %9.3f\n", ratio_program[i], ratio_name[i], ratio[i],
          ratio_q1[i], ratio_q3[i]
    } else {
      printf "\n%-10s %-40s %9s\n", "program", "over its floor", "x floor"
      for (i = 1; i <= ratios; i++)
        printf "%-10s %-40s %9.4f\n", ratio_program[i], ratio_name[i], ratio[i]
    }
  }
  if (errors > 0) exit 1
}
