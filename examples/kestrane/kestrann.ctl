# Control file of the Kestrane River example with irrigation practice and variable efficiencies,
# without soil moisture
Title_1                = Kestrane River example basin
Title_2                = Decreed demand 1950-1952, monthly, variable efficiency, no soil moisture
Starting_Year          = 1950
Ending_Year            = 1952
Time_Step              = 0
Year_Type              = WYR
Output_Units           = 2
Streamflow_Type        = 1
Demand_Type            = 5
Reoperation_Control    = 0
Detailed_Output        = 0
Call_Switch            = 0
Call_ID                = 09155000
Annual_Time_Series     = 10
Variable_Efficiency    = 1
Sprinker_Approach      = 1
Soil_Moisture_Depth    = 0.0
Significant_Figures    = 0
Instream_Flow_Type     = 1
Well_Control           = 1
Maximum_Stream_Loss    = 0.0
San_Juan_RIP           = 1
CU_Approach            = 1
Stop
