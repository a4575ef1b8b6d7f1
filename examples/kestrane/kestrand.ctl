# Control file of the daily twin of the Kestrane River example: one water year, day by day
Title_1                = Kestrane River example basin
Title_2                = Daily twin, water year 1950
Starting_Year          = 1950
Ending_Year            = 1950
Time_Step              = 1
Year_Type              = WYR
Output_Units           = 2
Streamflow_Type        = 1
Demand_Type            = 1
Reoperation_Control    = 0
Detailed_Output        = 0
Call_Switch            = 0
Call_ID                = 09155000
Annual_Time_Series     = 0
Variable_Efficiency    = 0
Sprinker_Approach      = 0
Soil_Moisture_Depth    = 0.0
Significant_Figures    = 0
Instream_Flow_Type     = 1
Well_Control           = 1
Maximum_Stream_Loss    = 0.0
San_Juan_RIP           = 0
CU_Approach            = 0
Stop
