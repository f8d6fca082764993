# Summarises the callgrind instruction counts (fonts, program, to_paint, to_idle, close, helpers,
# status) and their ratios, per font set, and each program's growth from the first font set to every
# other; to_idle is the whole start, from exec through the first paint and the work queued behind
# it until the window was idle; helpers is the number of processes the program forked without exec.
# The first file names the font sets in order with the number of fonts in each (set, count), read by
# font-sets.awk, which goes first. Runs with awk -F '\t'.

FNR == 1 {
    next
}

{
    toPaint[$1, $2] = $3
    toIdle[$1, $2] = $4
    closing[$1, $2] = $5
    helpers[$1, $2] = $6
    status[$1, $2] = $7
}

function ratio(a, b) {
    return (a + 0 > 0 && b + 0 > 0) ? sprintf("%.4f", a / b) : "-"
}

function verdict(a, b, limit) {
    if (!(a + 0 > 0 && b + 0 > 0)) {
        return "nicht bewertet"
    }
    return a / b <= limit ? "PASS" : "FAIL"
}

END {
    split("floor_empty floor_widgets primzahl", order, " ")
    for (s = 1; s <= setCount; s++) {
        set = setName[s]
        printf "Schriftsatz %s (%s Schriften bei fontconfig)\n", set, fontCount[set]
        print "callgrind: ausgeführte Instruktionen (Ir)"
        printf "  %-14s %15s %15s %13s %15s  %s\n", "Programm", "bis Bild", "bis Leerlauf", "Schließen",
               "Forks o. exec", "Status"
        for (k = 1; k <= 3; k++) {
            p = order[k]
            printf "  %-14s %15s %15s %13s %15s  %s\n", p, toPaint[set, p], toIdle[set, p], closing[set, p],
                   helpers[set, p], status[set, p]
        }
        print "Verhältnisse                  bis Bild   bis Leerlauf"
        printf "  primzahl / floor_widgets     %s     %s\n", ratio(toPaint[set, "primzahl"], toPaint[set, "floor_widgets"]),
               ratio(toIdle[set, "primzahl"], toIdle[set, "floor_widgets"])
        printf "  floor_widgets / floor_empty  %s     %s\n", ratio(toPaint[set, "floor_widgets"], toPaint[set, "floor_empty"]),
               ratio(toIdle[set, "floor_widgets"], toIdle[set, "floor_empty"])
        printf "Ziel: Instruktionen des ganzen Starts (bis Leerlauf) höchstens %.2f × floor_widgets: %s\n",
               instructionLimit(set), verdict(toIdle[set, "primzahl"], toIdle[set, "floor_widgets"], instructionLimit(set))
        print ""
    }
    for (s = 2; s <= setCount; s++) {
        printf "Wachstum vom Schriftsatz %s (%s Schriften) zum Schriftsatz %s (%s Schriften)\n",
               setName[1], fontCount[setName[1]], setName[s], fontCount[setName[s]]
        printf "  %-14s %9s %13s\n", "", "bis Bild", "bis Leerlauf"
        for (k = 1; k <= 3; k++) {
            p = order[k]
            printf "  %-14s %9s %13s\n", p, ratio(toPaint[setName[s], p], toPaint[setName[1], p]),
                   ratio(toIdle[setName[s], p], toIdle[setName[1], p])
        }
        print ""
    }
    print "(Beim selben Programm schwankt der Zählwert von Lauf zu Lauf um bis zu 0,3 %.)"
}
