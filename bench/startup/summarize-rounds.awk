# Summarises runs.tsv (one line per measured run, a header naming the columns) into medians and
# paired per-round ratios, per font set, and each program's growth from the first font set to every
# other. The first file names the font sets in order with the number of fonts in each (set, count),
# read by font-sets.awk, which goes first.
# Runs with awk -F '\t'; plain POSIX awk, no gawk extensions.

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

FNR == 1 {
    for (i = 1; i <= NF; i++) {
        column[$i] = i
    }
    next
}

{
    set = $column["fonts"]
    program = set SUBSEP $column["program"]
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
    idle = $column["idle_ms"] + 0
    idlePeak = $column["idle_hwm_kib"] + 0
    idles[program, n] = idle
    paintPeaks[program, n] = ($column["paint_hwm_kib"] + 0) / 1024
    idlePeaks[program, n] = idlePeak / 1024
    roundIdle[round, program] = idle
    roundIdlePeak[round, program] = idlePeak
    damage[program, n] = $column["damage_events_to_paint"] + 0
    roundPaint[round, program] = paint
    roundRss[round, program] = rss
    roundSeen[round, set]++
    if (round > rounds) {
        rounds = round
    }
}

# One figure of every program with font set `set`: the title, then a line per program.
function printPerProgram(set, title, list, format,    k, p) {
    print title
    for (k = 1; k <= 3; k++) {
        p = set SUBSEP order[k]
        printf "  %-14s %s\n", order[k], stats(list, p, count[p], format)
    }
}

function summarizeSet(set,    k, p, r, key) {
    printf "Schriftsatz %s (%s Schriften bei fontconfig)\n", set, fontCount[set]
    printf "Start-up: Zeit von exec bis zum ersten vollständigen Bild, %d Runden (ms)\n", rounds
    for (k = 1; k <= 3; k++) {
        p = set SUBSEP order[k]
        printf "  %-14s %s   (%d gültig, %d fehlgeschlagen)\n", order[k], stats(paints, p, count[p], "%8.2f"),
               count[p], failures[p] + 0
    }
    printPerProgram(set, "Zeit bis MapNotify (ms)", maps, "%8.2f")
    printPerProgram(set, "Zeit bis zum Leerlauf nach dem Bild: Ende der letzten Rechenarbeit (ms)", idles, "%8.2f")
    printPerProgram(set, "Spitzenwert des residenten Speichers bis zum Bild (VmHWM, MiB)", paintPeaks, "%8.2f")
    printPerProgram(set, "Spitzenwert des residenten Speichers über den ganzen Start, bis zum Leerlauf (VmHWM, MiB)", idlePeaks, "%8.2f")
    printPerProgram(set, "Spitzenwert des residenten Speichers über das ganze Leben, mit dem Schließen (ru_maxrss, MiB)", memory, "%8.2f")
    printPerProgram(set, "Damage-Ereignisse bis zum vollständigen Bild", damage, "%3d")

    pw = set SUBSEP "pw"
    we = set SUBSEP "we"
    for (r = 1; r <= rounds; r++) {
        if (roundSeen[r, set] != 3) {
            continue
        }
        addRatio("paint" SUBSEP pw, roundPaint[r, set, "primzahl"], roundPaint[r, set, "floor_widgets"])
        addRatio("rss" SUBSEP pw, roundRss[r, set, "primzahl"], roundRss[r, set, "floor_widgets"])
        addRatio("idle" SUBSEP pw, roundIdle[r, set, "primzahl"], roundIdle[r, set, "floor_widgets"])
        addRatio("peak" SUBSEP pw, roundIdlePeak[r, set, "primzahl"], roundIdlePeak[r, set, "floor_widgets"])
        addRatio("paint" SUBSEP we, roundPaint[r, set, "floor_widgets"], roundPaint[r, set, "floor_empty"])
        addRatio("rss" SUBSEP we, roundRss[r, set, "floor_widgets"], roundRss[r, set, "floor_empty"])
    }
    key = "paint" SUBSEP pw
    printf "Verhältnisse je Runde (gepaart, %d vollständige Runden)\n", ratioCount[key] + 0
    printf "  primzahl / floor_widgets     Start-up  %s%s\n", stats(ratios, key, ratioCount[key], "%6.3f"),
           interval(ratios, key, ratioCount[key])
    key = "idle" SUBSEP pw
    printf "  primzahl / floor_widgets     Leerlauf  %s%s\n", stats(ratios, key, ratioCount[key], "%6.3f"),
           interval(ratios, key, ratioCount[key])
    key = "peak" SUBSEP pw
    printf "  primzahl / floor_widgets     Speicher bis Leerlauf %s%s\n", stats(ratios, key, ratioCount[key], "%6.3f"),
           interval(ratios, key, ratioCount[key])
    key = "rss" SUBSEP pw
    printf "  primzahl / floor_widgets     Speicher ganzes Leben %s%s\n", stats(ratios, key, ratioCount[key], "%6.3f"),
           interval(ratios, key, ratioCount[key])
    key = "paint" SUBSEP we
    printf "  floor_widgets / floor_empty  Start-up  %s%s\n", stats(ratios, key, ratioCount[key], "%6.3f"),
           interval(ratios, key, ratioCount[key])
    key = "rss" SUBSEP we
    printf "  floor_widgets / floor_empty  Speicher  %s%s\n", stats(ratios, key, ratioCount[key], "%6.3f"),
           interval(ratios, key, ratioCount[key])

    if (ratioCount["paint" SUBSEP pw] > 0) {
        print "Ziele (Median der Verhältnisse je Runde)"
        printf "  Start-up höchstens %.2f × floor_widgets: %s\n", paintLimit(set),
               verdict(ratios, "paint" SUBSEP pw, ratioCount["paint" SUBSEP pw], paintLimit(set))
        printf "  Speicher bis zum Leerlauf höchstens %.2f × floor_widgets: %s\n", memoryLimit(set),
               verdict(ratios, "peak" SUBSEP pw, ratioCount["peak" SUBSEP pw], memoryLimit(set))
    } else {
        print "Ziele: keine vollständige Runde, nicht bewertet"
    }
    print ""
}

# Each program's growth from font set "from" to font set "to", paired per round.
function summarizeGrowth(from, to,    k, r, p, key) {
    printf "Wachstum vom Schriftsatz %s (%s Schriften) zum Schriftsatz %s (%s Schriften), je Runde gepaart\n",
           from, fontCount[from], to, fontCount[to]
    for (k = 1; k <= 3; k++) {
        p = order[k]
        for (r = 1; r <= rounds; r++) {
            if (roundPaint[r, from, p] > 0 && roundPaint[r, to, p] > 0) {
                addRatio("paint" SUBSEP from SUBSEP to SUBSEP p, roundPaint[r, to, p], roundPaint[r, from, p])
                addRatio("rss" SUBSEP from SUBSEP to SUBSEP p, roundRss[r, to, p], roundRss[r, from, p])
            }
        }
        key = "paint" SUBSEP from SUBSEP to SUBSEP p
        printf "  %-14s Start-up  %s\n", p, stats(ratios, key, ratioCount[key], "%6.3f")
        if (p == "primzahl" && ratioCount[key] > 0) {
            printf "  %-14s Ziel: Wachstum des Start-ups höchstens %.2f: %s\n", "", growthLimit(),
                   verdict(ratios, key, ratioCount[key], growthLimit())
        }
        key = "rss" SUBSEP from SUBSEP to SUBSEP p
        printf "  %-14s Speicher  %s\n", p, stats(ratios, key, ratioCount[key], "%6.3f")
    }
    print ""
}

function medianOf(list, key, n) {
    return n > 0 ? sprintf("%.1f", median(list, key, n)) : "-"
}

END {
    split("floor_empty floor_widgets primzahl", order, " ")
    for (s = 1; s <= setCount; s++) {
        summarizeSet(setName[s])
    }
    for (s = 2; s <= setCount; s++) {
        summarizeGrowth(setName[1], setName[s])
    }
    print "Übersicht (Mediane; Verhältnisse je Runde gepaart)"
    printf "  %-10s %9s %14s %11s %9s %14s %11s\n", "Schriften", "primzahl", "floor_widgets", "Verhältnis",
           "primzahl", "floor_widgets", "Verhältnis"
    printf "  %-10s %9s %14s %11s %9s %14s %11s\n", "", "Bild ms", "Bild ms", "", "MiB*", "MiB*", ""
    for (s = 1; s <= setCount; s++) {
        set = setName[s]
        p = set SUBSEP "primzahl"
        w = set SUBSEP "floor_widgets"
        printf "  %-10s %9s %14s %11s %9s %14s %11s\n", fontCount[set], medianOf(paints, p, count[p]),
               medianOf(paints, w, count[w]),
               ratioCount["paint" SUBSEP set SUBSEP "pw"] ? sprintf("%.3f", median(ratios, "paint" SUBSEP set SUBSEP "pw", ratioCount["paint" SUBSEP set SUBSEP "pw"])) : "-",
               medianOf(idlePeaks, p, count[p]), medianOf(idlePeaks, w, count[w]),
               ratioCount["peak" SUBSEP set SUBSEP "pw"] ? sprintf("%.3f", median(ratios, "peak" SUBSEP set SUBSEP "pw", ratioCount["peak" SUBSEP set SUBSEP "pw"])) : "-"
    }
    print "  (* Spitzenwert des residenten Speichers über den ganzen Start, bis zum Leerlauf)"
}
