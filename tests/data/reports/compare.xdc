#
# ________________________________________________________________________________
# *.xdc       Diversion Comparison                             
#
# Three-node basin                                                                
# Hand-made results                                                               
#
# Tavilent Version:   12.500 Date = 2024/05/01)
# Run date:          12/31/26  9:30: 0
# Time Step:         Monthly 
# 
# ________________________________________________________________________________

    Diversion Summary   CFS
   Three-node basin                                                                
   Hand-made results                                                                                                PAGE NO.   1

    STRUCTURE ID (0 = total)  : DIV1        
    STRUCTURE ACCT (0 = total):          N/A
    STRUCTURE NAME            : The ditch               


Structure                      Gauged      Est.     Delta     Delta
ID            Acc Year   Mo    Divert    Divert    Divert   Divert% Name                         #
___________  ____ ____ ____ _________ _________ _________ _________ ________________________  ____
DIV1              1950  JAN       10.        8.        2.       20. The ditch                    1
DIV1              1950  FEB        0.        8.       -8.        0. The ditch                    1
DIV1              1950  MAR        0.        8.       -8.        0. The ditch                    1
DIV1              1950  APR        8.        8.        0.        0. The ditch                    1
DIV1              1950  MAY       11.       11.        0.        0. The ditch                    1
DIV1              1950  JUN       12.        8.        4.       33. The ditch                    1
DIV1              1950  JUL       12.        8.        4.       33. The ditch                    1
DIV1              1950  AUG       12.        8.        4.       33. The ditch                    1
DIV1              1950  SEP       12.        8.        4.       33. The ditch                    1
DIV1              1950  OCT       12.        8.        4.       33. The ditch                    1
DIV1              1950  NOV       12.        8.        4.       33. The ditch                    1
DIV1              1950  DEC       12.        8.        4.       33. The ditch                    1
DIV1              1951  JAN       10.        8.        2.       20. The ditch                    1
DIV1              1951  FEB       10.        8.        2.       20. The ditch                    1
DIV1              1951  MAR       10.        8.        2.       20. The ditch                    1
DIV1              1951  APR        8.        8.        0.        0. The ditch                    1
DIV1              1951  MAY       11.       11.        0.        0. The ditch                    1
DIV1              1951  JUN       10.        8.        2.       20. The ditch                    1
DIV1              1951  JUL       10.        8.        2.       20. The ditch                    1
DIV1              1951  AUG       10.        8.        2.       20. The ditch                    1
DIV1              1951  SEP       10.        8.        2.       20. The ditch                    1
DIV1              1951  OCT       10.        8.        2.       20. The ditch                    1
DIV1              1951  NOV       10.        8.        2.       20. The ditch                    1
DIV1              1951  DEC       10.        8.        2.       20. The ditch                    1

Structure                      Gauged      Est.     Delta     Delta
ID            Acc Year   Mo    Divert    Divert    Divert   Divert% Name                         #
___________  ____ ____ ____ _________ _________ _________ _________ ________________________  ____
DIV1              1950  TOT      113.       99.       14.       12. The ditch                    1
DIV1              1951  TOT      119.       99.       20.       17. The ditch                    1

Structure                      Gauged      Est.     Delta     Delta
ID            Acc Year   Mo    Divert    Divert    Divert   Divert% Name                         #
___________  ____ ____ ____ _________ _________ _________ _________ ________________________  ____
DIV1               Ave  JAN       10.        8.        2.       20. The ditch                    2
DIV1               Ave  FEB        5.        8.       -3.      -60. The ditch                    2
DIV1               Ave  MAR        5.        8.       -3.      -60. The ditch                    2
DIV1               Ave  APR        8.        8.        0.        0. The ditch                    2
DIV1               Ave  MAY       11.       11.        0.        0. The ditch                    2
DIV1               Ave  JUN       11.        8.        3.       27. The ditch                    2
DIV1               Ave  JUL       11.        8.        3.       27. The ditch                    2
DIV1               Ave  AUG       11.        8.        3.       27. The ditch                    2
DIV1               Ave  SEP       11.        8.        3.       27. The ditch                    2
DIV1               Ave  OCT       11.        8.        3.       27. The ditch                    2
DIV1               Ave  NOV       11.        8.        3.       27. The ditch                    2
DIV1               Ave  DEC       11.        8.        3.       27. The ditch                    2

DIV1               Ave  TOT      116.       99.       17.       15. The ditch                    2

Structure                      Gauged      Est.     Delta     Delta
ID            Acc Year   Mo    Divert    Divert    Divert   Divert% Name                         #
___________  ____ ____ ____ _________ _________ _________ _________ ________________________  ____
R1                1950  TOT      113.       99.       14.       12.                              1
R1                1951  TOT      119.       99.       20.       17.                              1
___________  ____ ____ ____ _________ _________ _________ _________ ________________________  ____
R1                 Ave  TOT      116.       99.       17.       15.                              2

Structure                      Gauged      Est.     Delta     Delta
ID            Acc Year   Mo    Divert    Divert    Divert   Divert% Name                         #
___________  ____ ____ ____ _________ _________ _________ _________ ________________________  ____
Basin Total       1950  TOT      113.       99.       14.       12.                              1
Basin Total       1951  TOT      119.       99.       20.       17.                              1

Structure                      Gauged      Est.     Delta     Delta
ID            Acc Year   Mo    Divert    Divert    Divert   Divert% Name                         #
___________  ____ ____ ____ _________ _________ _________ _________ ________________________  ____
Basin Total        Ave  JAN       10.        8.        2.       20.                              2
Basin Total        Ave  FEB        5.        8.       -3.      -60.                              2
Basin Total        Ave  MAR        5.        8.       -3.      -60.                              2
Basin Total        Ave  APR        8.        8.        0.        0.                              2
Basin Total        Ave  MAY       11.       11.        0.        0.                              2
Basin Total        Ave  JUN       11.        8.        3.       27.                              2
Basin Total        Ave  JUL       11.        8.        3.       27.                              2
Basin Total        Ave  AUG       11.        8.        3.       27.                              2
Basin Total        Ave  SEP       11.        8.        3.       27.                              2
Basin Total        Ave  OCT       11.        8.        3.       27.                              2
Basin Total        Ave  NOV       11.        8.        3.       27.                              2
Basin Total        Ave  DEC       11.        8.        3.       27.                              2
___________  ____ ____ ____ _________ _________ _________ _________ ________________________  ____
Basin Total        Ave  TOT      116.       99.       17.       15.                              2
Carried (1)        Ave  TOT                 -5.
                                      _________
Subtotal           Ave  TOT                 94.

Carried (2)        Ave  TOT                  3.

Note:
(1) The objective of this report is to compare
    historic to estimated diversions.

    A type 1 Carrier is when water is diverted by a carrier
    then is subsequently stored in a reservoir. Note:
      A type 1 Carrier IS NOT ADJUSTED in this, diversion 
        comparison report. 
      A type 1 Carrier is identified when its demand is zero
        and the Carried by Exchange or Bypass is non zero
      A type 1 Carrier IS NOT INCLUDED as a diversion in
        water budget report to avoid double accounting with
        reservoir storage change
      A type 1 Carrier is identified when its demand is zero
        and the Carried by Exchange or Bypass is non zero

    A type 2 Carrier is when water is diverted by a carrier
    then is subsequently rediverted from that carrier. Note:
      A type 2 Carrier IS ADJUSTED in this, diversion 
        comparison report.
      A type 2 Carrier IS INCLUDED as a diversion in
        water budget report to be consistent with  water use.
      A type 2 Carrier is identified when its demand is not 
        zero and the From Carrier by Priority or From Carrier
        by Sto_Exc is not zero.

    Total type 1 Carrier equals:          -5. af/yr
    Total type 2 Carrier equals:           3. af/yr

________________________________________________________________________
 Outdivc; The following structure(s) were adjusted
          in the diversion comparison report

    # Str ID       Str Name                 Adj Type
 ____ ____________ ________________________ ________
    1 DIV1         The ditch                Carrier_1   
