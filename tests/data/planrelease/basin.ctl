# Control file of the small basin
Title_1                = Releases of plan and reservoir water to a ditch, worked by hand
Title_2                = One calendar year, monthly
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
Call_ID                = R27
Annual_Time_Series     = 0
Variable_Efficiency    = 0
Sprinker_Approach      = 0
Soil_Moisture_Depth    = 0.0
Significant_Figures    = 0
Instream_Flow_Type     = 0
Well_Control           = 0
Maximum_Stream_Loss    = 0.0
San_Juan_RIP           = 0
CU_Approach            = 0
Stop
