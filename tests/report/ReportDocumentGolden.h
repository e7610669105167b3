#pragma once

// The whole report document for the fixture of PrintReportTest on a 6000 x 8610 pixel page
// (0.5 pixels per report unit on both axes, so that many positions fall on exact halves), worked
// out independently from the drawing rules. A line "a|b" reads a in black and white and b in
// colour; "a|" appears in black and white only.
inline constexpr const char* kReportDocumentGolden = R"(
begindoc
font times new roman;18;bold
text 2500 100 Odontorisco
pen 6 #000000
rect 640 2160 2105 3525
pen 2 #000000
moveto 1760 2160
lineto 1760 3525
brush solid #ffffff|brush solid #64a932
rect 710 2250 872 2412
brush diagcross #000000|brush solid #6666ff
rect 710 2574 872 2736
brush solid #000000|brush solid #ff6666
rect 710 2811 872 2973
brush horizontal #000000|brush solid #75dbf9
rect 710 3048 872 3210
brush cross #000000|brush solid #ffff00
rect 710 3285 872 3447
brush solid #ffffff
brush clear #ffffff|
font times new roman;10;regular
text 942 2205 Possibilidade real 
text 942 2305 de evitar novas
text 942 2400 cavidades
text 942 2584 Dieta
text 942 2821 Bactéria
text 942 3058 Suscetibilidade
text 942 3295 Circunstâncias
text 1830 2250 44 %
text 1882 2584 7 %
text 1830 2821 20 %
text 1830 3058 13 %
text 1830 3295 15 %
font times new roman;10;regular
text 4510 810 País/Área:
text 5182 810  Amostra padrão
text 4510 960 Grupo:
text 5180 960  Alto risco
pen 5 #000000
brush solid #ffffff|brush solid #64a932
pie 2740 1431 4250 2941 4250 2186 2785 1930
brush cross #000000|brush solid #ffff00
pie 2714 1580 4224 3090 2759 2079 2840 2751
brush horizontal #000000|brush solid #75dbf9
pie 2714 1580 4224 3090 2840 2751 3351 3081
brush solid #000000|brush solid #ff6666
pie 2714 1580 4224 3090 3351 3081 4153 2656
brush diagcross #000000|brush solid #6666ff
pie 2714 1580 4224 3090 4153 2656 4224 2335
brush clear #000000|brush clear #6666ff
font times new roman;12;bold
text 3504 1166 44 %
text 2372 2394 15 %
text 2799 3075 13 %
text 3751 3116 20 %
text 4231 2487 7 %
pen 6 #000000
rect 4821 1769 5874 4016
pen 2 #000000
moveto 5674 1769
lineto 5674 4016
font times new roman;10;regular
text 4876 1824 Experiência
text 4876 1912 de cárie
text 4876 2086 Doenças
text 4876 2174 relacionadas
text 4876 2349 Dieta, conteúdo
text 4876 2524 Dieta, frequência
text 4876 2699 Quantidade
text 4876 2786 de placa
text 4876 2962 Mutans
text 4876 3049 streptococci
text 4876 3224 Programa de flúor
text 4876 3399 Secreção salivar
text 4876 3574 Capacidade
text 4876 3662 tampão
text 4876 3836 Avaliação clínica
text 5732 1824 2
text 5732 2086  
text 5732 2349 1
text 5732 2524 3
text 5732 2699 0
text 5732 2962 2
text 5732 3224 1
text 5732 3399 0
text 5732 3574 1
text 5732 3836 1
font times new roman;12;bold
text 640 810 Nome:
text 640 1010 Nº. de Ident:
text 640 1210 Data:
text 640 1410 Examinador:
font times new roman;10;regular
text 1390 832 Paciente Exemplo
text 1390 1032 12345
text 1390 1232 22/12/2026
text 1390 1432 Examinador Exemplo
font Times New Roman;12;bold
text 640 4122 Comentários
font Times New Roman;10;regular
text 640 4335 Linha 1
text 640 4463 Linha 2
text 640 4591 Linha 3
text 640 4719 Linha 4
text 640 4847 Linha 5
text 640 4975 Linha 6
text 640 5103 Linha 7
text 640 5231 Linha 8
text 640 5359 Linha 9
text 640 5487 Linha 10
text 640 5615 
text 640 5743 Linha 12
text 640 5871 Linha 13
text 640 5999 Linha 14
text 640 6127 Linha 15
text 640 6255 Linha 16
text 640 6383 Linha 17
text 640 6511 Linha 18
text 640 6639 Linha 19
text 640 6767 Linha 20
text 640 6895    
text 640 7023 Linha 22
text 640 7151 Linha 23
text 640 7279 Linha 24
text 640 7407 Linha 25
font Times New Roman;10;regular
text 3000 8310 Página 1 de 3
newpage
font Times New Roman;12;bold
text 640 150 Comentários (cont.)
font times new roman;12;bold
text 940 30 Nome:
font times new roman;10;regular
text 1690 52 Paciente Exemplo
font times new roman;12;bold
text 940 52 Nº. de Ident:
font times new roman;10;regular
text 1690 74 12345
font Times New Roman;10;regular
text 640 358 Linha 26
text 640 486 Linha 27
text 640 614 Linha 28
text 640 742 Linha 29
text 640 870 Linha 30
text 640 998 Linha 31
text 640 1126 Linha 32
text 640 1254 Linha 33
text 640 1382 Linha 34
text 640 1510 Linha 35
text 640 1638 Linha 36
text 640 1766 Linha 37
text 640 1894 Linha 38
text 640 2022 Linha 39
text 640 2150 Linha 40
text 640 2278 Linha 41
text 640 2406 Linha 42
text 640 2534 Linha 43
text 640 2662 Linha 44
text 640 2790 Linha 45
text 640 2918 Linha 46
text 640 3046 Linha 47
text 640 3174 Linha 48
text 640 3302 Linha 49
text 640 3430 Linha 50
text 640 3558 Linha 51
text 640 3686 Linha 52
text 640 3814 Linha 53
text 640 3942 Linha 54
text 640 4070 Linha 55
text 640 4198 Linha 56
text 640 4326 Linha 57
text 640 4454 Linha 58
text 640 4582 Linha 59
text 640 4710 Linha 60
text 640 4838 Linha 61
text 640 4966 Linha 62
text 640 5094 Linha 63
text 640 5222 Linha 64
text 640 5350 Linha 65
text 640 5478 Linha 66
text 640 5606 Linha 67
text 640 5734 Linha 68
text 640 5862 Linha 69
text 640 5990 Linha 70
text 640 6118 Linha 71
text 640 6246 Linha 72
text 640 6374 Linha 73
text 640 6502 Linha 74
text 640 6630 Linha 75
text 640 6758 Linha 76
text 640 6886 Linha 77
text 640 7014 Linha 78
text 640 7142 Linha 79
text 640 7270 Linha 80
font Times New Roman;10;regular
text 3000 8310 Página 2 de 3
newpage
font Times New Roman;12;bold
text 640 150 Comentários (cont.)
font times new roman;12;bold
text 940 30 Nome:
font times new roman;10;regular
text 1690 52 Paciente Exemplo
font times new roman;12;bold
text 940 52 Nº. de Ident:
font times new roman;10;regular
text 1690 74 12345
font Times New Roman;10;regular
text 640 358 Linha 81
font Times New Roman;10;regular
text 3000 8310 Página 3 de 3
enddoc
)";
