#pragma once

// The trend page of the fixture of TrendPageTest on a 6000 x 8610 pixel page (0.5 pixels per
// report unit on both axes), every text measuring 100 x 40 pixels. A line "a|b" reads a in black
// and white and b in colour. Worked out from the rules:
// - the trend's area runs from (300, 1100) to (5699, 4449), the 600 to 11400 units across and the
//   2200 to 8900 units down; the labels' strip is "100 %" wide (100) and a gap (60 units, 30):
//   the percentage axis at x 430, the gridlines to 5699;
// - the legend's row is 77 high (the 38-pixel marks, 2 x 38 + 1, above the 40 of a text), one row
//   for five entries of 240 + 30 + 100 pixels, 90 apart, at the area's foot: from 4373, the lines
//   at 4411; the dates' labels 2 gaps and a text height above it, at 4273; the time axis a gap and
//   a tick (90 units, 45) above those, at 4198; 100 % at 1100 + 38 + 5 = 1143;
// - the visits a mark and a gap inside the frame, from x 498 to 5631 over the 455 days from
//   10/01/2025 to 10/04/2026: the second, 365 days on, at 498 + 5133 * 365 / 455 = 4615.6, 4616;
//   the first of February 2025, 22 days on, at 746.2, 746; a month is over 300 pixels, so every
//   month is ticked;
// - a percentage p at 4198 - p / 100 * 3055 rounded half to even: 30 % at 3282, 52.5 % at 2594,
//   10 % at 4198 - 306 (305.5 to even); the gridlines every 10 %, 305.5 pixels apart;
// - the table's header at 9300 units (4650), its columns at 600, 2400 and 5400 units, its rule
//   300 units below, its rows 370 below it and 330 apart; 52.5 % printed 52 % (half to even); the
//   page line 600 units above the foot of the 17220, less its height: 8310 - 40.
inline constexpr const char* kTrendPageGolden = R"(
begindoc
font Times New Roman;11;bold
font Times New Roman;11;regular
font Times New Roman;16;bold
text 300 300 Evolução
font Times New Roman;12;bold
text 300 650 Nome:
font Times New Roman;10;regular
text 1050 672 Paciente Exemplo
font Times New Roman;12;bold
text 300 840 Nº. de Ident:
font Times New Roman;10;regular
text 1050 862 EX-0042
font Times New Roman;10;regular
pen 5 #c8c8c8
moveto 430 3892
lineto 5699 3892
moveto 430 3587
lineto 5699 3587
moveto 430 3282
lineto 5699 3282
moveto 430 2976
lineto 5699 2976
moveto 430 2670
lineto 5699 2670
moveto 430 2365
lineto 5699 2365
moveto 430 2060
lineto 5699 2060
moveto 430 1754
lineto 5699 1754
moveto 430 1448
lineto 5699 1448
moveto 430 1143
lineto 5699 1143
pen 5 #000000
moveto 430 1143
lineto 430 4198
lineto 5699 4198
moveto 746 4198
lineto 746 4243
moveto 1062 4198
lineto 1062 4243
moveto 1412 4198
lineto 1412 4243
moveto 1750 4198
lineto 1750 4243
moveto 2100 4198
lineto 2100 4243
moveto 2438 4198
lineto 2438 4243
moveto 2788 4198
lineto 2788 4243
moveto 3138 4198
lineto 3138 4243
moveto 3476 4198
lineto 3476 4243
moveto 3826 4198
lineto 3826 4243
moveto 4164 4198
lineto 4164 4243
moveto 4514 4198
lineto 4514 4243
moveto 4864 4198
lineto 4864 4243
moveto 5180 4198
lineto 5180 4243
moveto 5529 4198
lineto 5529 4243
text 300 4178 0 %
text 300 3872 10 %
text 300 3567 20 %
text 300 3262 30 %
text 300 2956 40 %
text 300 2650 50 %
text 300 2345 60 %
text 300 2040 70 %
text 300 1734 80 %
text 300 1428 90 %
text 300 1123 100 %
text 696 4273 02/2025
text 1012 4273 03/2025
text 1362 4273 04/2025
text 1700 4273 05/2025
text 2050 4273 06/2025
text 2388 4273 07/2025
text 2738 4273 08/2025
text 3088 4273 09/2025
text 3426 4273 10/2025
text 3776 4273 11/2025
text 4114 4273 12/2025
text 4464 4273 01/2026
text 4814 4273 02/2026
text 5130 4273 03/2026
text 5479 4273 04/2026
pen 15 #000000|pen 15 #6666ff
moveto 498 3434
lineto 4616 3663
lineto 5631 3923
pen 15 #000000|pen 15 #ff6666
moveto 498 3587
lineto 4616 3816
lineto 5631 3954
pen 15 #000000|pen 15 #75dbf9
moveto 498 3740
lineto 4616 3892
lineto 5631 3984
pen 15 #000000|pen 15 #ffff00
moveto 498 3892
lineto 4616 3969
lineto 5631 4045
pen 15 #000000|pen 15 #64a932
moveto 498 3282
lineto 4616 2594
lineto 5631 2029
pen 5 #000000
brush solid #ffffff|brush solid #6666ff
rect 460 3396 537 3473
pen 5 #000000
brush solid #ffffff|brush solid #6666ff
rect 4578 3625 4655 3702
pen 5 #000000
brush solid #ffffff|brush solid #6666ff
rect 5593 3885 5670 3962
pen 15 #000000|pen 15 #ff6666
moveto 460 3549
lineto 536 3625
moveto 460 3625
lineto 536 3549
pen 15 #000000|pen 15 #ff6666
moveto 4578 3778
lineto 4654 3854
moveto 4578 3854
lineto 4654 3778
pen 15 #000000|pen 15 #ff6666
moveto 5593 3916
lineto 5669 3992
moveto 5593 3992
lineto 5669 3916
pen 15 #000000|pen 15 #75dbf9
moveto 460 3740
lineto 536 3740
moveto 498 3702
lineto 498 3778
pen 15 #000000|pen 15 #75dbf9
moveto 4578 3892
lineto 4654 3892
moveto 4616 3854
lineto 4616 3930
pen 15 #000000|pen 15 #75dbf9
moveto 5593 3984
lineto 5669 3984
moveto 5631 3946
lineto 5631 4022
pen 5 #000000
brush solid #000000|brush solid #ffff00
rect 460 3854 537 3931
pen 5 #000000
brush solid #000000|brush solid #ffff00
rect 4578 3931 4655 4008
pen 5 #000000
brush solid #000000|brush solid #ffff00
rect 5593 4007 5670 4084
pen 5 #000000
brush solid #ffffff|brush solid #64a932
pie 460 3244 537 3321 536 3282 536 3282
pen 5 #000000
brush solid #ffffff|brush solid #64a932
pie 4578 2556 4655 2633 4654 2594 4654 2594
pen 5 #000000
brush solid #ffffff|brush solid #64a932
pie 5593 1991 5670 2068 5669 2029 5669 2029
pen 15 #000000|pen 15 #64a932
moveto 430 4411
lineto 670 4411
pen 5 #000000
brush solid #ffffff|brush solid #64a932
pie 512 4373 589 4450 588 4411 588 4411
text 700 4391 Possibilidade real de evitar novas cavidades
pen 15 #000000|pen 15 #6666ff
moveto 890 4411
lineto 1130 4411
pen 5 #000000
brush solid #ffffff|brush solid #6666ff
rect 972 4373 1049 4450
text 1160 4391 Dieta
pen 15 #000000|pen 15 #ff6666
moveto 1350 4411
lineto 1590 4411
pen 15 #000000|pen 15 #ff6666
moveto 1432 4373
lineto 1508 4449
moveto 1432 4449
lineto 1508 4373
text 1620 4391 Bactéria
pen 15 #000000|pen 15 #75dbf9
moveto 1810 4411
lineto 2050 4411
pen 15 #000000|pen 15 #75dbf9
moveto 1892 4411
lineto 1968 4411
moveto 1930 4373
lineto 1930 4449
text 2080 4391 Suscetibilidade
pen 15 #000000|pen 15 #ffff00
moveto 2270 4411
lineto 2510 4411
pen 5 #000000
brush solid #000000|brush solid #ffff00
rect 2352 4373 2429 4450
text 2540 4391 Circunstâncias
font Times New Roman;11;bold
text 300 4650 Data
text 1200 4650 Possibilidade real de evitar novas cavidades
text 2700 4650 Examinador
pen 2 #000000
moveto 300 4800
lineto 5700 4800
font Times New Roman;11;regular
text 300 4835 10/01/2025
text 1200 4835 30 %
text 2700 4835 Examinador Exemplo
text 300 5000 10/01/2026
text 1200 5000 52 %
text 2700 5000 Examinador Exemplo
text 300 5165 10/04/2026
text 1200 5165 71 %
text 2700 5165 Examinadora Exemplo
font Times New Roman;10;regular
text 2950 8270 Página 1 de 1
enddoc
)";
