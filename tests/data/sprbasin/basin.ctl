# Control file of the sprinkler and soil basin
Title_1                = Sprinklers and soil moisture on a small basin
Title_2                = One calendar year, monthly, variable efficiency
Starting_Year          = 1990
Ending_Year            = 1990
Time_Step              = 0
Year_Type              = CYR
Output_Units           = 2
Streamflow_Type        = 1
Demand_Type            = 1
Reoperation_Control    = 0
Detailed_Output        = 0
Call_Switch            = 0
Call_ID                = DITCH
Annual_Time_Series     = 10
Variable_Efficiency    = 1
Sprinker_Approach      = 1
Soil_Moisture_Depth    = 1.0
Significant_Figures    = 0
Instream_Flow_Type     = 1
Well_Control           = 1
Maximum_Stream_Loss    = 0.0
San_Juan_RIP           = 0
CU_Approach            = 0
Stop
