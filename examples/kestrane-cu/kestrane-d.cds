# Kestrane irrigated acreage of 1992: for each structure the year, the structure, its
# total acres and the number of crops, then each crop with its fraction of the total.
    1/1992  -     12/1992 ACRE  CYR
1992 09152001     1200.0  2
ALFALFA                0.60
GRASS_PASTURE          0.40
1992 09153501     3500.0  3
ALFALFA                0.50
CORN_GRAIN             0.30
GRASS_PASTURE          0.20
