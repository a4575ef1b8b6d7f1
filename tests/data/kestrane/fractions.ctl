# The control file of the Kestrane example in the positional form, with the
# delay tables given as fractions
Kestrane River example basin
Historic run 1950-1952, monthly
1950         iystr: first year
1952         iyend: last year
2            iresop: output in af
0            moneva
1            iopflo
0            numpre
0            numeva
-100         interv: variable delay tables, values as fractions
1.9835       factor
1.9835       rfacto
1.9835       dfacto
1.0          ffacto
1.0          cfacto
1.0          efacto
1.0          pfacto
  WYR
# the optional values
1            icondem
0            ichk
0            ireopx
1            ireach
0            icall
09155000
0            iday
1            iwell
0.0          gwmaxrc
0            isjrip
0            itsfile
0            ieffmax
0            isprink
0.0          soild
0            isigfig
0            icuapp
