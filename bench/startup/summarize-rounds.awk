# Summarises runs.tsv (one line per measured run, a header naming the columns) into medians and
# paired per-round ratios. Runs with awk -F '\t'; plain POSIX awk, no gawk extensions.

function sortValues(values, n,    i, j, v) {
    for (i = 2; i <= n; i++) {
        v = values[i]
        for (j = i - 1; j >= 1 && values[j] > v; j--) {
            values[j + 1] = values[j]
        }
        values[j + 1] = v
    }
}

# Median, min and max of the n values in list[key, 1..n], formatted.
function stats(list, key, n, format,    i, values, median) {
    if (n == 0) {
        return "(keine Werte)"
    }
    for (i = 1; i <= n; i++) {
        values[i] = list[key, i]
    }
    sortValues(values, n)
    median = (n % 2) ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
    return sprintf("Median " format "   min " format "   max " format, median, values[1], values[n])
}

# Rank k of the distribution-free 95 % confidence interval [x(k), x(n+1-k)] of a median of n
# values: the largest k with P(Binomial(n, 1/2) < k) <= 2.5 %. 0 when n is too small for one.
function lowerRank(n,    p, below, k) {
    p = 0.5 ^ n
    below = p
    k = 0
    while (below <= 0.025) {
        k++
        p = p * (n - k + 1) / k
        below += p
    }
    return k
}

# The interval's ends for the values list[key, 1..n], or nothing.
function interval(list, key, n,    i, values, k) {
    k = lowerRank(n)
    if (k < 1) {
        intervalLow = ""
        return ""
    }
    for (i = 1; i <= n; i++) {
        values[i] = list[key, i]
    }
    sortValues(values, n)
    intervalLow = values[k]
    intervalHigh = values[n + 1 - k]
    return sprintf("   95%%-Bereich des Medians %.3f .. %.3f", intervalLow, intervalHigh)
}

function median(list, key, n,    i, values) {
    for (i = 1; i <= n; i++) {
        values[i] = list[key, i]
    }
    sortValues(values, n)
    return (n % 2) ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
}

function addRatio(name, numerator, denominator) {
    if (denominator > 0) {
        ratioCount[name]++
        ratios[name, ratioCount[name]] = numerator / denominator
    }
}

# PASS or FAIL by the median; says so when the limit lies inside the median's 95 % interval, i.e.
# when this many rounds cannot tell the two apart from the limit.
function verdict(list, key, n, limit,    value, note) {
    value = median(list, key, n)
    interval(list, key, n)
    note = ""
    if (intervalLow != "" && intervalLow <= limit && limit <= intervalHigh) {
        note = "  (Grenze im 95%-Bereich: nicht gesichert)"
    }
    return sprintf("%.3f  %s%s", value, value <= limit ? "PASS" : "FAIL", note)
}

NR == 1 {
    for (i = 1; i <= NF; i++) {
        column[$i] = i
    }
    next
}

{
    program = $column["program"]
    if ($column["status"] != "ok") {
        failures[program]++
        next
    }
    round = $column["round"]
    paint = $column["paint_ms"] + 0
    rss = $column["maxrss_kib"] + 0
    n = ++count[program]
    paints[program, n] = paint
    maps[program, n] = $column["map_ms"] + 0
    memory[program, n] = rss / 1024
    damage[program, n] = $column["damage_events_to_paint"] + 0
    roundPaint[round, program] = paint
    roundRss[round, program] = rss
    roundSeen[round]++
    if (round > rounds) {
        rounds = round
    }
}

END {
    split("floor_empty floor_widgets primzahl", order, " ")
    printf "Start-up: Zeit von exec bis zum ersten vollständigen Bild, %d Runden (ms)\n", rounds
    for (k = 1; k <= 3; k++) {
        p = order[k]
        printf "  %-14s %s   (%d gültig, %d fehlgeschlagen)\n", p, stats(paints, p, count[p], "%8.2f"),
               count[p], failures[p] + 0
    }
    print "Zeit bis MapNotify (ms)"
    for (k = 1; k <= 3; k++) {
        p = order[k]
        printf "  %-14s %s\n", p, stats(maps, p, count[p], "%8.2f")
    }
    print "Spitzenwert des residenten Speichers (ru_maxrss, MiB)"
    for (k = 1; k <= 3; k++) {
        p = order[k]
        printf "  %-14s %s\n", p, stats(memory, p, count[p], "%8.2f")
    }
    print "Damage-Ereignisse bis zum vollständigen Bild"
    for (k = 1; k <= 3; k++) {
        p = order[k]
        printf "  %-14s %s\n", p, stats(damage, p, count[p], "%3d")
    }

    for (r = 1; r <= rounds; r++) {
        if (roundSeen[r] != 3) {
            continue
        }
        addRatio("paint_pw", roundPaint[r, "primzahl"], roundPaint[r, "floor_widgets"])
        addRatio("rss_pw", roundRss[r, "primzahl"], roundRss[r, "floor_widgets"])
        addRatio("paint_we", roundPaint[r, "floor_widgets"], roundPaint[r, "floor_empty"])
        addRatio("rss_we", roundRss[r, "floor_widgets"], roundRss[r, "floor_empty"])
    }
    printf "Verhältnisse je Runde (gepaart, %d vollständige Runden)\n", ratioCount["paint_pw"] + 0
    printf "  primzahl / floor_widgets     Start-up  %s%s\n", stats(ratios, "paint_pw", ratioCount["paint_pw"], "%6.3f"),
           interval(ratios, "paint_pw", ratioCount["paint_pw"])
    printf "  primzahl / floor_widgets     Speicher  %s%s\n", stats(ratios, "rss_pw", ratioCount["rss_pw"], "%6.3f"),
           interval(ratios, "rss_pw", ratioCount["rss_pw"])
    printf "  floor_widgets / floor_empty  Start-up  %s%s\n", stats(ratios, "paint_we", ratioCount["paint_we"], "%6.3f"),
           interval(ratios, "paint_we", ratioCount["paint_we"])
    printf "  floor_widgets / floor_empty  Speicher  %s%s\n", stats(ratios, "rss_we", ratioCount["rss_we"], "%6.3f"),
           interval(ratios, "rss_we", ratioCount["rss_we"])

    if (ratioCount["paint_pw"] > 0) {
        print "Ziele (Median der Verhältnisse je Runde)"
        printf "  Start-up höchstens 1.00 × floor_widgets: %s\n", verdict(ratios, "paint_pw", ratioCount["paint_pw"], 1.00)
        printf "  Speicher höchstens 1.05 × floor_widgets: %s\n", verdict(ratios, "rss_pw", ratioCount["rss_pw"], 1.05)
    } else {
        print "Ziele: keine vollständige Runde, nicht bewertet"
    }
}
