# jwc_temp.txt of a floor for the sleeve list at any size: LABELS labels along 200 beams of a floor
# 1 km square, every second one with its number 375 above it, a note every fiftieth; diameters and
# heights vary, so that many pairs stand too close. Code page 932 bytes, CR LF, as the host writes.
#   awk -v LABELS=1000000 -f bench/list_floor.awk > jwc_temp.txt
BEGIN {
    srand(5)
    printf "hq\r\nfile=C:\\jww\\drawing.jww\r\nhk 0\r\n"
    printf "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\n"
    printf "hcw 2 2.5 3 4 5 6 7 8 9 10\r\nhch 2 2.5 3 4 5 6 7 8 9 10\r\nhcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1\r\n"
    printf "hn 0 0 1000000 1000000\r\nlg0\r\nly0\r\nlc2\r\nlt1\r\ncn2\r\n"
    split("75 100 125 150 200", diameters, " ")
    for (i = 0; i < LABELS; i++) {
        x = int(rand() * 100000000) / 100
        y = int(rand() * 200) * 5000
        printf "ch %.10g %.10g 4785 0 \"\203\323%sx245(R)FL+%d\220c(-600)\r\n", x, y, diameters[i % 5 + 1], 2400 + 50 * (i % 7)
        if (i % 2 == 0) printf "ch %.10g %.10g 500 0 \"S-%d\r\n", x, y + 375, i / 2 + 1
        if (i % 50 == 0) printf "ch %.10g %.10g 1000 0 \"X%d\222\312\202\350\r\n", x, y - 1000, i % 20
    }
}
