# Kestrane irrigated acreage: for each year and structure the year, the
# structure, its total acres and the number of crops, then each crop with its
# fraction of the total.
    1/1990  -     12/1991 ACRE  CYR
1990 09152001     1200.0  2
ALFALFA.TR21           0.60
GRASS_PASTURE.TR21     0.40
1990 09153501     3500.0  3
ALFALFA.TR21           0.50
CORN_GRAIN.TR21        0.30
GRASS_PASTURE.TR21     0.20
1991 09152001     1150.0  2
ALFALFA.TR21           0.50
GRASS_PASTURE.TR21     0.50
1991 09153501     3400.0  3
ALFALFA.TR21           0.50
CORN_GRAIN.TR21        0.25
GRASS_PASTURE.TR21     0.25
