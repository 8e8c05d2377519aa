<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AccessoriesDialog</name>
    <message>
        <source>Accessories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;On/Off (Clutch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Viscous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User-Entered Loss:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User-Entered Loss:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air &amp;Conditioning:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;nter Accessories Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At &amp;Peak Torque:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At &amp;Rated Speed:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AeroOptionsDialog</name>
    <message>
        <source>Aerodynamics Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roof &amp;Deflector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Roof &amp;Fairing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cab E&amp;xtenders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side S&amp;kirts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full &amp;Package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag Coeff&amp;icient:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trailers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number of Trailers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trailer &amp;Gap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sides:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplicDialog</name>
    <message>
        <source>Vehicle Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Truck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App&amp;lication:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Conventional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cab Over &amp;Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Surface Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wei&amp;ght (GCW):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerodynamics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag Coeff&amp;icient:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;ptions...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuxTransDialog</name>
    <message>
        <source>Auxiliary Transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number of Auxiliary Ratios:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio &amp;1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio &amp;2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio &amp;3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio &amp;4:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AxlesDialog</name>
    <message>
        <source>Axles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total &amp;Number of Axles on Vehicle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Axle Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tandem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ridem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;LM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axle Speeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ingle Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rati&amp;o:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;wo Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio &amp;1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio &amp;2:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Torvane version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Torvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 Varnholt Derovu Corporation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Release Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAeroOptionsDlg</name>
    <message>
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ribbed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAxleComparisonDialog</name>
    <message>
        <source>Top Gear Axle Ratio Comparisons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axle Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise Speed RPM:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Limit RPM:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geared Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternatives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axle Manufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAxleEdDialog</name>
    <message>
        <source>Drive Axle Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tandem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tr&amp;idem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axles Data Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAxleSelDialog</name>
    <message>
        <source>Axles Data Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;odify...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CComparisonTableDialog</name>
    <message>
        <source>&amp;Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Performance Comparison Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;onfigurations:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Current Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;lete Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Simulation Comparison Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Simulations:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desc&amp;ription:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Current Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Simulation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CComponentDialog</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CComponentEditing</name>
    <message>
        <source>The following error was encountered while retrieving the engine data for &apos;%1&apos; id = %2 : %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting the driveline caused an exception : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CConfigDoc</name>
    <message>
        <source>Configuration Files (*.cfg);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CConfigWarnWindow</name>
    <message>
        <source>Advisory Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CConverterDialog</name>
    <message>
        <source>Stall Torque
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCustomFileDialog</name>
    <message>
        <source>File Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCustomersDialog</name>
    <message>
        <source>Customers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;urrent Customer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Customers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Customer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change &amp;Details...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDrivelineDlg</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDynamometerEngineDlg</name>
    <message>
        <source>Select Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating &amp;Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating &amp;Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Engine Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rating:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDynamometerSetupDlg</name>
    <message>
        <source>Dynamometer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Up To 4 &amp;Engines:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Load Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generate Log File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Load Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Profile Files (*.lpf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDynoResultView</name>
    <message>
        <source>Dynamometer Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamometer Fuel Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (%2 miles)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUT DATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Econ, %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Used, %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUT DATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Series:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rated Power, %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual Power, %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise Power, %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rated Torque, %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Load Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(rpm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Notes:  This load profile was generated by a &apos;%1&apos; engine.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEngRatingEdDlg</name>
    <message>
        <source>Engine Rating Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rating:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ert Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cert&amp;ification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve &amp;No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;VELTA Id:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fue&amp;l Map:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;uel Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En&amp;gine Inertia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Pea&amp;k Torque RPM:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ma&amp;x Peak Torque RPM:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Tor&amp;que:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;800 Torque:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rated R&amp;PM:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rated Po&amp;wer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dual Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual Power RPM:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual Power:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cruise Power Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Truck Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tran&amp;sit Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;oach Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fire Truck Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;ating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Premium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KORA II to III Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>49 State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia ADR30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euro II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia ADR70</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia ADR80.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derovu #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derovu #2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEngineEditDlg</name>
    <message>
        <source>RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Rating Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEngineSelDialog</name>
    <message>
        <source>Engine Data Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating &amp;Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Engine Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rating:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cruise Power Ratings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User-Entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFormatDialog</name>
    <message>
        <source>S&amp;tartability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Shift Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vehicle Power Capabilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Idlewise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Operating Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gradeability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant Speed &amp;Fuel Economy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;cceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel in &amp;Load/RPM Bands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ti&amp;me in Load/RPM Bands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gea&amp;r Shift Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All C&amp;harts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGeneralOptionsDialog</name>
    <message>
        <source>&amp;Display the Welcome dialog at start-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIdlewiseDialog</name>
    <message>
        <source>Idlewise Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number of vehicles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Annual mileage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current fuel &amp;economy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current &amp;idle percentage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle fuel &amp;usage/hour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average &amp;speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;quipment cost/vehicle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle percentage &amp;target:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resulting fuel economy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel economy improvement:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required investment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual saving from reduced idle time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to recover investment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLoginDialog</name>
    <message>
        <source>The vehicle performance and fuel economy data is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an estimate for the specified vehicle and power train</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>based on the simulation of vehicle and power train</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>components for certain conditions. Since vehicle or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>power train performance variations and operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conditions can cause actual vehicle performance and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fuel economy to vary, Varnholt Derovu Corporation does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not represent and hereby disclaims that, under all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conditions, the actual vehicle will achieve the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>indicated performance or fuel economy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;ngine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Driveline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;xles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ti&amp;res</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access&amp;ories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mparison Tables...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Utilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;ore Windows...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Script Files (*.tvn);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMoreWindowsDialog</name>
    <message>
        <source>Select Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Windows:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPrepareSim</name>
    <message>
        <source>Simulation Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exceed Speed Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round &amp;Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;gen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPrintCommands</name>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPrintReportsDialog</name>
    <message>
        <source>Print Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reports:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProfileGraph</name>
    <message>
        <source>Vehicle Speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProgressDialog</name>
    <message>
        <source>Simulation Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route Simulation (% Complete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRatioCalculator</name>
    <message>
        <source>&amp;Engine Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tire Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission &amp;Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Axle Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vehicle Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CReportOutput</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CReportPrinter</name>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRouteBuilderDialog</name>
    <message>
        <source>Sort By:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route &amp;Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route &amp;Description (e.g. I-95):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Starting Point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End Point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRouteSelectDialog</name>
    <message>
        <source>Select Route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Route...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ategory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ori&amp;gin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;estination:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Path: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSelectConfigDialog</name>
    <message>
        <source>Select Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configuration:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CShiftEditDlg</name>
    <message>
        <source>Gear Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Schedule Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward Gears (RPM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSimHistGraph</name>
    <message>
        <source>Time Used, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Used, %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTiresEdDialog</name>
    <message>
        <source>Tires Data Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTiresSelDialog</name>
    <message>
        <source>Tires Data Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;odify...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTransDialog</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTransEdDialog</name>
    <message>
        <source>Transmission Data Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;odel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Torque limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward Gears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of forward gears:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;umber:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Gears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of reverse gears:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num&amp;ber:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse %1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUnitsDialog</name>
    <message>
        <source>&amp;Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fuel Economy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Power:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Torque:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperat&amp;ure:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ressure:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserAdminDialog</name>
    <message>
        <source>User Administration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Users:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change &amp;Details...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserDetailsDialog</name>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Company Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address &amp;1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address &amp;2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zip Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Phone Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWelcome</name>
    <message>
        <source>Welcome to Torvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Customers - Select an existing customer or add a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Configuration - Open an existing configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By default Torvane will open a new, empty, configuration for no customer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Don&apos;t display this welcome screen again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;Customer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Configuration &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Reports...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Wor&amp;ksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rinter Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Login...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Application...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;ngine...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transmission...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Driveline...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ires...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;xles...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc&amp;essories...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configuration Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fuel Economy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gradeability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Operating Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;hift Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Startability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vehicle Power Capabilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ll Graphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advisory &amp;Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select Route...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time In Load/RPM Bands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fuel Used In Load/RPM Bands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time In S&amp;peed/RPM Bands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gear Shift Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Idle Fuel Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User &amp;Administration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select Configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio &amp;Calculator...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;xle Comparison...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Idlewise Calculator...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User-Entered Shift Schedule...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot &amp;Performance Curves...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Engine Data Editor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Axle Data Editor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tire Data Editor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fuel Map Editor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Map Plot...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environ&amp;mental Conditions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamometer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Regeneration Editor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;onfiguration/Route Tests...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export To CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Verification Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close &amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimise All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Program Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Technical Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Torvane...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComparisonFile</name>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perf. Comp. Files (*.pct);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sim. Comp. Files (*.sct);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConverterDialog</name>
    <message>
        <source>Torque Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;odel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stall RPM
r/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrivelineDialog</name>
    <message>
        <source>Driveline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drivelines:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineDialog</name>
    <message>
        <source>Engine Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating &amp;Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Engine Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speed Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rating:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnvironmentDialog</name>
    <message>
        <source>Environmental Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pressure:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FuelMapDialog</name>
    <message>
        <source>Fuel Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;X-Axis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Y-Axis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;RPM:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GearsDialog</name>
    <message>
        <source>Remove Unwanted Gears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerformanceDialog</name>
    <message>
        <source>Performance Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plot:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgShiftDialog</name>
    <message>
        <source>Progressive Shift Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Engine RPMs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Low Gears: 1-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mid Gears: 6-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;High Gears: 10-18</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegenTriggerDialog</name>
    <message>
        <source>Regeneration Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Type: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Year: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rated HP: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HP Threshold: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time (hours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Distance (miles)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fuel (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accumulator &amp;Ratio: Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accumulator Ratio: Di&amp;stance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accumulator Ratio: F&amp;uel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time / Re&amp;generation (min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosed Fuel / Regeneration (ga&amp;l)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urban</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accumulator Ratio: Ti&amp;me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accumulator Ratio: Dista&amp;nce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accumulator Ratio: Fu&amp;el</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time / Regener&amp;ation (min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;osed Fuel / Regeneration (gal)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Your access level does not open this command. Log in again with an access code of a level that does.</source>
        <comment>63301</comment>
        <extracomment>IDS_COMMAND_NEEDS_ACCESS_LEVEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of configurations already open
</source>
        <comment>1578</comment>
        <extracomment>IDS_MAX_CONFIGS_OPEN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Notes not found.</source>
        <comment>63420</comment>
        <extracomment>IDS_RELEASE_NOTES_NOT_FOUND</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> not found</source>
        <comment>63421</comment>
        <extracomment>IDS_RELEASE_NOTES_PATH_NOT_FOUND</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A New Version of Torvane has been installed.  Would you like to view the Release Notes?</source>
        <comment>63390</comment>
        <extracomment>IDS_NEW_VERSION_INSTALLED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document &quot;%s&quot; cannot be opened.</source>
        <comment>63391</comment>
        <extracomment>IDS_CANNOT_OPEN_DOCUMENT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Configuration File</source>
        <comment>57460</comment>
        <extracomment>IDS_OPEN_CONFIGURATION_FILE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: you cannot run a simulation
unless you Select a Route first</source>
        <comment>1585</comment>
        <extracomment>IDS_SELECT_ROUTE_FIRST</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close existing simulation results and continue?</source>
        <comment>1586</comment>
        <extracomment>IDS_CLOSE_EXISTING_RESULTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one page to print.</source>
        <comment>63993</comment>
        <extracomment>IDS_SELECT_A_PAGE_TO_PRINT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an existing customer or add a new one</source>
        <comment>32778</comment>
        <extracomment>IDS_CMD_FILE_CUSTOMER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new, empty configuration
New configuration</source>
        <comment>32804</comment>
        <extracomment>IDS_CMD_FILE_NEW_CONFIGURATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing configuration
Open configuration</source>
        <comment>32807</comment>
        <extracomment>IDS_CMD_FILE_OPEN_CONFIGURATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current configuration
Save configuration</source>
        <comment>32841</comment>
        <extracomment>IDS_CMD_FILE_SAVE_CONFIGURATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current configuration under a new name</source>
        <comment>32842</comment>
        <extracomment>IDS_CMD_FILE_SAVE_CONFIGURATION_AS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose report pages, then preview or print them
Print</source>
        <comment>32852</comment>
        <extracomment>IDS_CMD_FILE_PRINT_REPORTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the blank interview worksheet</source>
        <comment>32883</comment>
        <extracomment>IDS_CMD_FILE_PRINT_WORKSHEET</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the printer and its options</source>
        <comment>57606</comment>
        <extracomment>IDS_CMD_FILE_PRINT_SETUP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in as another user</source>
        <comment>32780</comment>
        <extracomment>IDS_CMD_FILE_LOGIN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Torvane; you are asked to save changed documents</source>
        <comment>57665</comment>
        <extracomment>IDS_CMD_APP_EXIT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the active table or summary to the clipboard
Copy</source>
        <comment>57634</comment>
        <extracomment>IDS_CMD_EDIT_COPY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the vehicle application of the current configuration</source>
        <comment>32771</comment>
        <extracomment>IDS_CMD_EDIT_APPLICATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the engine of the current configuration</source>
        <comment>32776</comment>
        <extracomment>IDS_CMD_EDIT_ENGINE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the transmission of the current configuration</source>
        <comment>32774</comment>
        <extracomment>IDS_CMD_EDIT_TRANSMISSION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the driveline of the current configuration</source>
        <comment>32770</comment>
        <extracomment>IDS_CMD_EDIT_DRIVELINE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the tires of the current configuration</source>
        <comment>32773</comment>
        <extracomment>IDS_CMD_EDIT_TIRES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the drive axles of the current configuration</source>
        <comment>32777</comment>
        <extracomment>IDS_CMD_EDIT_AXLES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the accessories of the current configuration</source>
        <comment>32775</comment>
        <extracomment>IDS_CMD_EDIT_ACCESSORIES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <comment>59392</comment>
        <extracomment>IDS_CMD_VIEW_TOOLBAR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <comment>59393</comment>
        <extracomment>IDS_CMD_VIEW_STATUS_BAR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the active result between its graph and its table
Change format</source>
        <comment>32909</comment>
        <extracomment>IDS_CMD_VIEW_CHANGE_FORMAT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the summary of the current configuration
Configuration Summary</source>
        <comment>32781</comment>
        <extracomment>IDS_CMD_PERFORMANCE_SUMMARY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the acceleration of the current configuration
Acceleration</source>
        <comment>32788</comment>
        <extracomment>IDS_CMD_PERFORMANCE_ACCELERATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the constant-speed fuel economy of the current configuration
Fuel Economy</source>
        <comment>32784</comment>
        <extracomment>IDS_CMD_PERFORMANCE_FUEL_ECONOMY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the gradeability of the current configuration
Gradeability</source>
        <comment>32782</comment>
        <extracomment>IDS_CMD_PERFORMANCE_GRADEABILITY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the operating range of the current configuration
Operating Range</source>
        <comment>32786</comment>
        <extracomment>IDS_CMD_PERFORMANCE_OPERATING_RANGE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the shift schedule of the current configuration
Shift Schedule</source>
        <comment>32785</comment>
        <extracomment>IDS_CMD_PERFORMANCE_SHIFT_SCHEDULE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the startability of the current configuration
Startability</source>
        <comment>32783</comment>
        <extracomment>IDS_CMD_PERFORMANCE_STARTABILITY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the vehicle power capabilities of the current configuration
Vehicle Power</source>
        <comment>32787</comment>
        <extracomment>IDS_CMD_PERFORMANCE_VEHICLE_POWER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show every performance graph of the current configuration
All Graphs</source>
        <comment>32882</comment>
        <extracomment>IDS_CMD_PERFORMANCE_ALL_GRAPHS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the advisory notes of the current configuration
Advisory Notes</source>
        <comment>32878</comment>
        <extracomment>IDS_CMD_PERFORMANCE_ADVISORY_NOTES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new performance comparison</source>
        <comment>32855</comment>
        <extracomment>IDS_CMD_PERF_COMP_NEW</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a saved performance comparison</source>
        <comment>32856</comment>
        <extracomment>IDS_CMD_PERF_COMP_OPEN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the performance comparison</source>
        <comment>32857</comment>
        <extracomment>IDS_CMD_PERF_COMP_SAVE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the performance comparison under a new name</source>
        <comment>32858</comment>
        <extracomment>IDS_CMD_PERF_COMP_SAVE_AS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the configurations that the performance comparison holds</source>
        <comment>32867</comment>
        <extracomment>IDS_CMD_PERF_COMP_EDIT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the route to simulate</source>
        <comment>32831</comment>
        <extracomment>IDS_CMD_SIMULATION_SELECT_ROUTE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulate every complete configuration over the selected route
Run Simulation</source>
        <comment>32793</comment>
        <extracomment>IDS_CMD_SIMULATION_RUN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the summary of the simulation
Simulation Summary</source>
        <comment>32904</comment>
        <extracomment>IDS_CMD_SIMULATION_SUMMARY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the time spent in each engine load and speed band
Time In Load/RPM Bands</source>
        <comment>32794</comment>
        <extracomment>IDS_CMD_SIMULATION_TIME_LOAD_RPM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the fuel used in each engine load and speed band
Fuel Used In Load/RPM Bands</source>
        <comment>32795</comment>
        <extracomment>IDS_CMD_SIMULATION_FUEL_LOAD_RPM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the time spent in each vehicle speed and engine speed band
Time In Speed/RPM Bands</source>
        <comment>32796</comment>
        <extracomment>IDS_CMD_SIMULATION_TIME_SPEED_RPM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the gears used and the shifts made in the simulation
Gear Shift Summary</source>
        <comment>32828</comment>
        <extracomment>IDS_CMD_SIMULATION_GEAR_SHIFT_SUMMARY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the fuel used at idle in the simulation
Idle Fuel Analysis</source>
        <comment>32908</comment>
        <extracomment>IDS_CMD_SIMULATION_IDLE_FUEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new simulation comparison</source>
        <comment>32866</comment>
        <extracomment>IDS_CMD_SIM_COMP_NEW</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a saved simulation comparison</source>
        <comment>32862</comment>
        <extracomment>IDS_CMD_SIM_COMP_OPEN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the simulation comparison</source>
        <comment>32863</comment>
        <extracomment>IDS_CMD_SIM_COMP_SAVE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the simulation comparison under a new name</source>
        <comment>32864</comment>
        <extracomment>IDS_CMD_SIM_COMP_SAVE_AS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the runs that the simulation comparison holds</source>
        <comment>32868</comment>
        <extracomment>IDS_CMD_SIM_COMP_EDIT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, change and remove users</source>
        <comment>32797</comment>
        <extracomment>IDS_CMD_CUSTOMIZE_USER_ADMINISTRATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the units in which values are shown</source>
        <comment>32798</comment>
        <extracomment>IDS_CMD_CUSTOMIZE_UNITS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose whether the welcome screen follows start-up</source>
        <comment>32845</comment>
        <extracomment>IDS_CMD_CUSTOMIZE_OPTIONS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose whether each result opens as a graph or as a table</source>
        <comment>32910</comment>
        <extracomment>IDS_CMD_CUSTOMIZE_FORMAT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the open configuration that the commands work on</source>
        <comment>32905</comment>
        <extracomment>IDS_CMD_UTILITIES_SELECT_CONFIGURATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the ratio calculator</source>
        <comment>32799</comment>
        <extracomment>IDS_CMD_UTILITIES_RATIO_CALCULATOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare axle ratios for the current configuration</source>
        <comment>32800</comment>
        <extracomment>IDS_CMD_UTILITIES_AXLE_COMPARISON</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the idle-fuel calculator</source>
        <comment>32911</comment>
        <extracomment>IDS_CMD_UTILITIES_IDLE_CALCULATOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a shift schedule of your own</source>
        <comment>32880</comment>
        <extracomment>IDS_CMD_UTILITIES_SHIFT_SCHEDULE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot the engine performance curves of the performance comparison</source>
        <comment>32926</comment>
        <extracomment>IDS_CMD_UTILITIES_PLOT_PERFORMANCE_CURVES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, change or delete engine records
&amp;Engine Data Editor</source>
        <comment>32834</comment>
        <extracomment>IDS_CMD_UTILITIES_ENGINE_DATA_EDITOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, change or delete axle records
&amp;Axle Data Editor</source>
        <comment>32869</comment>
        <extracomment>IDS_CMD_UTILITIES_AXLE_DATA_EDITOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, change or delete tire records
&amp;Tire Data Editor</source>
        <comment>32870</comment>
        <extracomment>IDS_CMD_UTILITIES_TIRE_DATA_EDITOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, change or delete fuel maps
&amp;Fuel Map Editor</source>
        <comment>32836</comment>
        <extracomment>IDS_CMD_UTILITIES_FUEL_MAP_EDITOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot the fuel map of the current engine
Fuel Map</source>
        <comment>32923</comment>
        <extracomment>IDS_CMD_UTILITIES_FUEL_MAP_PLOT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the reference temperature and barometric pressure
Environ&amp;mental Conditions</source>
        <comment>32877</comment>
        <extracomment>IDS_CMD_UTILITIES_ENVIRONMENT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay an engine load profile on up to four engines
Dynamometer...</source>
        <comment>32932</comment>
        <extracomment>IDS_CMD_UTILITIES_DYNAMOMETER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the aftertreatment regeneration triggers
&amp;Regen Trigger Editor</source>
        <comment>32938</comment>
        <extracomment>IDS_CMD_UTILITIES_REGENERATION_EDITOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run a test script of configurations over routes
C&amp;onfiguration/Route Tests</source>
        <comment>32896</comment>
        <extracomment>IDS_CMD_UTILITIES_TESTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write every component table as a CSV file
Export To Csv</source>
        <comment>32936</comment>
        <extracomment>IDS_CMD_UTILITIES_EXPORT_CSV</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the component data and write a report
Data Verification Test</source>
        <comment>32939</comment>
        <extracomment>IDS_CMD_UTILITIES_DATA_VERIFICATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange the windows so that they overlap</source>
        <comment>57650</comment>
        <extracomment>IDS_CMD_WINDOW_CASCADE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange the windows side by side</source>
        <comment>57651</comment>
        <extracomment>IDS_CMD_WINDOW_TILE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line up the minimised windows along the bottom</source>
        <comment>57649</comment>
        <extracomment>IDS_CMD_WINDOW_ARRANGE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the active window</source>
        <comment>32884</comment>
        <extracomment>IDS_CMD_WINDOW_CLOSE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close every document window</source>
        <comment>32885</comment>
        <extracomment>IDS_CMD_WINDOW_CLOSE_ALL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimise every document window</source>
        <comment>32903</comment>
        <extracomment>IDS_CMD_WINDOW_MINIMISE_ALL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the program&apos;s guide
Program Help</source>
        <comment>57666</comment>
        <extracomment>IDS_CMD_HELP_INDEX</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to find help in Torvane</source>
        <comment>57668</comment>
        <extracomment>IDS_CMD_HELP_USING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the technical help</source>
        <comment>32881</comment>
        <extracomment>IDS_CMD_HELP_TECHNICAL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the program&apos;s version and notices</source>
        <comment>57664</comment>
        <extracomment>IDS_CMD_APP_ABOUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a button or a menu item to learn what it does
Context Sensitive Help</source>
        <comment>57669</comment>
        <extracomment>IDS_CMD_CONTEXT_HELP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAP</source>
        <comment>59137</comment>
        <extracomment>IDS_INDICATOR_CAPS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <comment>59138</comment>
        <extracomment>IDS_INDICATOR_NUM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRL</source>
        <comment>59139</comment>
        <extracomment>IDS_INDICATOR_SCRL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OVR</source>
        <comment>59140</comment>
        <extracomment>IDS_INDICATOR_OVR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>57622</comment>
        <extracomment>IDS_FORMAT_CHART</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <comment>57623</comment>
        <extracomment>IDS_FORMAT_TABLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>untitled</source>
        <comment>63460</comment>
        <extracomment>IDS_UNTITLED_CAPTION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <comment>63461</comment>
        <extracomment>IDS_ERROR_CAPTION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiailed to bring up index</source>
        <comment>63462</comment>
        <extracomment>IDS_HELP_INDEX_FAILED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Help Error</source>
        <comment>63463</comment>
        <extracomment>IDS_HTML_HELP_ERROR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You did not select a configuration.</source>
        <comment>61247</comment>
        <extracomment>IDS_NOT_A_CONFIGURATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You did not select a comparison table</source>
        <comment>61249</comment>
        <extracomment>IDS_NOT_A_COMPARISON_TABLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You did not select a simulation table</source>
        <comment>61250</comment>
        <extracomment>IDS_NOT_A_SIMULATION_TABLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Performance Comparison Table</source>
        <comment>57562</comment>
        <extracomment>IDS_OPEN_PERF_COMP_TABLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Simulation Comparison Table</source>
        <comment>57564</comment>
        <extracomment>IDS_OPEN_SIM_COMP_TABLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <comment>61442</comment>
        <extracomment>IDS_ALL_FILES_FILTER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration file not loaded due to the following error: </source>
        <comment>63760</comment>
        <extracomment>IDS_CONFIG_NOT_LOADED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <comment>63761</comment>
        <extracomment>IDS_OPEN_ERROR_CAPTION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration %d</source>
        <comment>1651</comment>
        <extracomment>IDS_CONFIGURATION_N (not a format: a percent sign is written %)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Configuration!
Cannot add to comparison table.</source>
        <comment>61331</comment>
        <extracomment>IDS_INVALID_CONFIGURATION_FOR_COMPARISON</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic performance comparison.</source>
        <comment>63720</comment>
        <extracomment>IDS_AUTO_PERF_COMPARISON_COMMENT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Simulation has not been run since the
Configuration was last modified.
Do you wish to proceed?</source>
        <comment>1580</comment>
        <extracomment>IDS_RESULTS_OUTDATED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report has no pages to print.</source>
        <comment>63540</comment>
        <extracomment>IDS_NOTHING_TO_PRINT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening worksheet template</source>
        <comment>63541</comment>
        <extracomment>IDS_WORKSHEET_ERROR_CAPTION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found.</source>
        <comment>63542</comment>
        <extracomment>IDS_WORKSHEET_NOT_FOUND</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program registered to open the selected file.</source>
        <comment>63543</comment>
        <extracomment>IDS_WORKSHEET_NO_PROGRAM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add results to comparison table</source>
        <comment>1590</comment>
        <extracomment>IDS_UNABLE_TO_ADD_RESULTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to remove results from comparison table</source>
        <comment>1591</comment>
        <extracomment>IDS_UNABLE_TO_REMOVE_RESULTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic simulation comparison.</source>
        <comment>63721</comment>
        <extracomment>IDS_AUTO_SIM_COMPARISON_COMMENT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s line %d</source>
        <comment>62900</comment>
        <extracomment>IDS_LINE_CONTEXT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s record %d</source>
        <comment>62901</comment>
        <extracomment>IDS_RECORD_CONTEXT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: %s</source>
        <comment>62902</comment>
        <extracomment>IDS_PROBLEM (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line is longer than %d characters (found at least %d)</source>
        <comment>62903</comment>
        <extracomment>IDS_LINE_TOO_LONG (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is &quot;%s&quot;, expected a whole number</source>
        <comment>62904</comment>
        <extracomment>IDS_NOT_A_WHOLE_NUMBER (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is %d, expected %lld to %lld</source>
        <comment>62905</comment>
        <extracomment>IDS_ID_OUT_OF_RANGE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s has %zu bytes, expected at most %d</source>
        <comment>62906</comment>
        <extracomment>IDS_TEXT_TOO_LONG (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s fills its %d bytes without a terminating NUL, expected a text of at most %d bytes</source>
        <comment>62907</comment>
        <extracomment>IDS_UNTERMINATED_TEXT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: the header names &quot;%s&quot; with %d-byte records, expected &quot;%s&quot; with %d-byte records</source>
        <comment>62908</comment>
        <extracomment>IDS_HEADER_MISMATCH (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: the header is cut short, expected %d bytes</source>
        <comment>62909</comment>
        <extracomment>IDS_HEADER_SHORT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: %lld bytes after the last whole record, expected records of %d bytes</source>
        <comment>62910</comment>
        <extracomment>IDS_TRAILING_BYTES (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: cannot be read</source>
        <comment>62911</comment>
        <extracomment>IDS_READ_FAILED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: cannot be written (%s)</source>
        <comment>62912</comment>
        <extracomment>IDS_WRITE_FAILED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: cannot be written (%s); the records read from %s are kept in memory</source>
        <comment>62913</comment>
        <extracomment>IDS_CACHE_NOT_WRITTEN (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: cannot be read back after writing; the records read from %s are kept in memory</source>
        <comment>62914</comment>
        <extracomment>IDS_CACHE_NOT_READ_BACK (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: the line for record %d is longer than %d characters, expected to fit</source>
        <comment>62915</comment>
        <extracomment>IDS_LINE_DOES_NOT_FIT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line holds the control character 0x%02X at byte %d, expected none but its line end</source>
        <comment>62916</comment>
        <extracomment>IDS_LINE_CONTROL_CHARACTER (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is &quot;%s&quot;, expected a number</source>
        <comment>62917</comment>
        <extracomment>IDS_NOT_A_NUMBER (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is &quot;%s&quot;, expected a finite number</source>
        <comment>62940</comment>
        <extracomment>IDS_NOT_FINITE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s holds %s, expected a finite number</source>
        <comment>62941</comment>
        <extracomment>IDS_CACHE_NOT_FINITE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is %s, expected a number from %s to %s</source>
        <comment>62942</comment>
        <extracomment>IDS_NUMBER_OUT_OF_RANGE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first line is &quot;%s&quot;, expected the header &quot;%s&quot;</source>
        <comment>62943</comment>
        <extracomment>IDS_HEADER_LINE_MISMATCH (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends inside this line, after %d fields: expected %d fields and a line end</source>
        <comment>62944</comment>
        <extracomment>IDS_LINE_CUT_SHORT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: the header counts %d records, found %lld: the file is cut short</source>
        <comment>62945</comment>
        <extracomment>IDS_CACHE_CUT_SHORT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line reads back as &quot;%s&quot;, expected a line as the program writes it</source>
        <comment>62946</comment>
        <extracomment>IDS_LINE_NOT_AS_WRITTEN (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line has %d fields, expected %d</source>
        <comment>62955</comment>
        <extracomment>IDS_LINE_FIELD_COUNT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no shipped record has the key %s (the line was changed since Torvane wrote it, or that record is no longer shipped)</source>
        <comment>62957</comment>
        <extracomment>IDS_LIST_LINE_NOT_SHIPPED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line repeats the key %s of line %d, and the lines before it name every shipped record with that key</source>
        <comment>62958</comment>
        <extracomment>IDS_LIST_LINE_REPEATED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %d, where %s</source>
        <comment>62937</comment>
        <extracomment>IDS_LIST_LINE_FINDING (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines that set aside no shipped record were left out of the list written again: %s.</source>
        <comment>62936</comment>
        <extracomment>IDS_LIST_LINES_LEFT_OUT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torvane leaves lines out of the list of shipped records that you changed or deleted, %s, since they set aside no shipped record: %s. This changes no record that you see.</source>
        <comment>62939</comment>
        <extracomment>IDS_LIST_LINES_SET_ASIDE_NOTHING (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of shipped records that you changed or deleted, %s, is damaged. It was kept as %s, and the list was written again with every change that could still be read from it. A shipped record whose line was lost shows as shipped again.</source>
        <comment>62947</comment>
        <extracomment>IDS_DELETED_FILE_SET_ASIDE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of shipped records that you changed or deleted, %s, is damaged and could not be kept aside (%s). Until it is repaired or removed, changes to this table cannot be saved.</source>
        <comment>62948</comment>
        <extracomment>IDS_DELETED_FILE_HELD (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged and could not be kept aside, so it is not written over</source>
        <comment>62949</comment>
        <extracomment>IDS_DELETED_FILE_KEPT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file of your own records, %s, is damaged. It was kept as %s, and the file was written again with every record that could still be read from it or from the program&apos;s copy of it. A damaged line, and a line that repeats the key of a line before it, are only in the kept file.</source>
        <comment>62950</comment>
        <extracomment>IDS_USER_FILE_SET_ASIDE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file of your own records, %s, is damaged and could not be kept aside (%s). Until it is repaired or removed, changes to this table cannot be saved.</source>
        <comment>62951</comment>
        <extracomment>IDS_USER_FILE_HELD (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of your own records, in %s, have the key of a shipped record that the list of shipped records that you changed or deleted, %s, did not name. Each of them now takes the place of the shipped record with its key.</source>
        <comment>62952</comment>
        <extracomment>IDS_USER_RECORDS_OVER_SHIPPED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: %d records repeat the key of a record before them, expected each key once</source>
        <comment>62953</comment>
        <extracomment>IDS_REPEATED_KEYS (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: %d records have the key of a shipped record that %s does not name, expected it named there</source>
        <comment>62954</comment>
        <extracomment>IDS_UNLISTED_SHIPPED_KEYS (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %s is damaged and could not be kept aside, since copies kept of it after earlier damage take every name a kept copy may have. Nothing is lost. The copies are in the folder %s, named %s and %s to %s: remove those you no longer need, and the next start keeps the damaged file aside and saves this table again. Until then, changes to this table cannot be saved.</source>
        <comment>62959</comment>
        <extracomment>IDS_KEPT_NAMES_TAKEN (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your change to the records in %s was not saved: %s Nothing was written.</source>
        <comment>62976</comment>
        <extracomment>IDS_SAVE_REFUSED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your change to the records in %s was not saved: %s Not every file could be put back as it was: %s may hold part of the change.</source>
        <comment>62922</comment>
        <extracomment>IDS_SAVE_PARTLY_PUT_BACK (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk that holds %s is full (%s).</source>
        <comment>62923</comment>
        <extracomment>IDS_SAVE_DISK_FULL (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s could not be written (%s).</source>
        <comment>62924</comment>
        <extracomment>IDS_SAVE_NOT_WRITTEN (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file written to replace %s was removed, or replaced by another file, before it took its place: someone else may write the folder %s. Keep your records in a folder that only you may write (TORVANE_USER_DIR names it).</source>
        <comment>62988</comment>
        <extracomment>IDS_SAVE_STAGED_TAKEN (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is damaged and could not be kept aside, so it is not written over until it is repaired or removed.</source>
        <comment>62925</comment>
        <extracomment>IDS_SAVE_FILE_HELD (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torvane cannot take the lock of your records: %s</source>
        <comment>62938</comment>
        <extracomment>IDS_LOCK_START_REFUSED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torvane read your records in %s without their lock: %s Nothing was written to them now. Each save takes the lock and adds its change to what is on disk then, so nothing of yours is lost.</source>
        <comment>62984</comment>
        <extracomment>IDS_LOCK_START_UNLOCKED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torvane cannot write the folder of your records, %s (%s), so it reads %s there without their locks. Nothing was written to them, and no change to them can be saved until you may write the folder.</source>
        <comment>62931</comment>
        <extracomment>IDS_FOLDER_NOT_WRITABLE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk that holds the folder of your records, %s, is full (%s), so Torvane reads %s there without their locks. Nothing was written to them, and no change to them can be saved until there is room on the disk.</source>
        <comment>62932</comment>
        <extracomment>IDS_FOLDER_DISK_FULL (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your records file %s belongs to %s, not to you: that user may have put there what it holds, and Torvane takes it as your records. Check what it holds, and keep your records in a folder that only you may write (TORVANE_USER_DIR names it; %s is the one in use).</source>
        <comment>62989</comment>
        <extracomment>IDS_USER_FILE_OTHER_OWNER (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you stopped waiting for their lock file, %s, which another program holds.</source>
        <comment>62977</comment>
        <extracomment>IDS_LOCK_GIVEN_UP (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their lock file, %s, is a symbolic link, which Torvane does not follow. Remove the link (rm %s), and the next save makes the file anew.</source>
        <comment>62978</comment>
        <extracomment>IDS_LOCK_SYMBOLIC_LINK (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their lock file, %s, is not a file. Move away or remove what has its name, and the next save makes the file anew.</source>
        <comment>62979</comment>
        <extracomment>IDS_LOCK_NOT_A_FILE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their lock file, %s, belongs to %s, not to you, so that user could hold it and stop your saves. Remove it (rm %s), and the next save makes one of your own.</source>
        <comment>62980</comment>
        <extracomment>IDS_LOCK_OTHER_OWNER (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their lock file, %s, has a second name (a hard link), which may be another of your files, so Torvane does not take it. Remove it (rm %s), and the next save makes the file anew.</source>
        <comment>62926</comment>
        <extracomment>IDS_LOCK_SECOND_NAME (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their lock file, %s, cannot be opened or made (%s). Check that the folder %s is yours and that you may write it.</source>
        <comment>62981</comment>
        <extracomment>IDS_LOCK_CANNOT_OPEN (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their lock file, %s, cannot be made: the disk that holds it is full (%s).</source>
        <comment>62930</comment>
        <extracomment>IDS_LOCK_DISK_FULL (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their lock file, %s, cannot be locked (%s): the disk that holds it does not keep locks. Keep your records on a disk that does (TORVANE_USER_DIR names their folder).</source>
        <comment>62982</comment>
        <extracomment>IDS_LOCK_CANNOT_LOCK (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their lock file, %s, was removed or replaced again and again while Torvane tried to lock it. Stop whatever removes it, and try again.</source>
        <comment>62983</comment>
        <extracomment>IDS_LOCK_KEEPS_BEING_REPLACED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their lock file, %s, is held by this Torvane already, for another change of the same records. Try again once that change is done.</source>
        <comment>62927</comment>
        <extracomment>IDS_LOCK_HELD_HERE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their lock file, %s, is one file with %s, which this Torvane holds already: the two names lead to one file (as a bind mount of one on the other makes them), so the one cannot be locked while the other is held, and trying again does not help. Give each name a file of its own; root undoes a bind mount with umount.</source>
        <comment>62918</comment>
        <extracomment>IDS_LOCK_HELD_BY_ANOTHER_NAME (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their lock file, %s, is held by another program, and Torvane was waiting for another lock file already. Try again once that wait is over.</source>
        <comment>62928</comment>
        <extracomment>IDS_LOCK_INSIDE_ANOTHER_WAIT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their lock file, %s, was removed or replaced while Torvane saved them, which may have let another program&apos;s save in.</source>
        <comment>62929</comment>
        <extracomment>IDS_LOCK_LOST (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %s was replaced, made or removed while Torvane saved them, by another program&apos;s save or another hand, which their lock file, %s, should have kept out.</source>
        <comment>62919</comment>
        <extracomment>IDS_SAVE_TARGET_REPLACED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lock file %s is not held</source>
        <comment>62985</comment>
        <extracomment>IDS_LOCK_NOT_HELD (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No engines for the year</source>
        <comment>62920</comment>
        <extracomment>IDS_NO_ENGINES_FOR_YEAR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No engines of that time for the year</source>
        <comment>62921</comment>
        <extracomment>IDS_NO_ENGINES_OF_MODEL_FOR_YEAR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s to %s%s</source>
        <comment>62990</comment>
        <extracomment>IDS_TRIP_FROM_TO (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%s)</source>
        <comment>62991</comment>
        <extracomment>IDS_TRIP_DESCRIPTION (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leg %d</source>
        <comment>62992</comment>
        <extracomment>IDS_LEG_CONTEXT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leg file name &quot;%s&quot; is refused: %s; expected the name of a file in &quot;Route Files&quot;</source>
        <comment>62993</comment>
        <extracomment>IDS_LEG_FILE_NAME_REFUSED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty</source>
        <comment>62994</comment>
        <extracomment>IDS_LEG_FILE_NAME_EMPTY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has %zu bytes, expected at most %d</source>
        <comment>62995</comment>
        <extracomment>IDS_LEG_FILE_NAME_TOO_LONG (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds the path separator &apos;%c&apos;</source>
        <comment>62996</comment>
        <extracomment>IDS_LEG_FILE_NAME_SEPARATOR (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds &quot;..&quot;</source>
        <comment>62997</comment>
        <extracomment>IDS_LEG_FILE_NAME_PARENT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds the wildcard &apos;%c&apos;</source>
        <comment>62998</comment>
        <extracomment>IDS_LEG_FILE_NAME_WILDCARD (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds the control character 0x%02X</source>
        <comment>62999</comment>
        <extracomment>IDS_LEG_FILE_NAME_CONTROL (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leg &quot;%s&quot; row %d</source>
        <comment>62970</comment>
        <extracomment>IDS_LEG_ROW_CONTEXT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is %s, expected a finite number</source>
        <comment>62971</comment>
        <extracomment>IDS_SEGMENT_NOT_FINITE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is %.7g %s, expected %g to %g %s</source>
        <comment>62972</comment>
        <extracomment>IDS_SEGMENT_OUT_OF_RANGE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance is %.7g mile, expected at least the %.7g mile of the row before</source>
        <comment>62973</comment>
        <extracomment>IDS_DISTANCE_GOES_BACK (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude makes a grade of %.2f %% from the row before, expected at most %g %% up or down</source>
        <comment>62974</comment>
        <extracomment>IDS_GRADE_TOO_STEEP (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpeedLimit is %.7g mile/h, expected 0 (a stop) or %g to %g mile/h</source>
        <comment>62975</comment>
        <extracomment>IDS_SPEED_LIMIT_OUT_OF_RANGE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leg &quot;%s&quot; line %d</source>
        <comment>62986</comment>
        <extracomment>IDS_LEG_LINE_CONTEXT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line is empty</source>
        <comment>62987</comment>
        <extracomment>IDS_LEG_LINE_EMPTY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file of your routes&apos; legs, %s, held legs of routes that are not among your routes (RouteId %s). They were taken out of it, so that none of them can stand in the way of a route you build, and the file as it was is kept as %s.</source>
        <comment>62933</comment>
        <extracomment>IDS_LEGS_OF_NO_ROUTE_SET_ASIDE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file of your routes&apos; legs, %s, holds legs of routes that are not among your routes (RouteId %s). They could not be taken out of it (%s), so they stay there; a route you build takes an id that none of them has.</source>
        <comment>62934</comment>
        <extracomment>IDS_LEGS_OF_NO_ROUTE_KEPT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A customer named &quot;%s&quot; already exists.</source>
        <comment>62960</comment>
        <extracomment>IDS_CUSTOMER_EXISTS (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no customer named &quot;%s&quot;.</source>
        <comment>62961</comment>
        <extracomment>IDS_NO_SUCH_CUSTOMER (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A user named &quot;%s&quot; already exists.</source>
        <comment>62962</comment>
        <extracomment>IDS_USER_EXISTS (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no user named &quot;%s&quot;.</source>
        <comment>62963</comment>
        <extracomment>IDS_NO_SUCH_USER (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%s&quot; cannot be stored: %s.</source>
        <comment>62964</comment>
        <extracomment>IDS_OWNER_DOES_NOT_FIT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address of &quot;%s&quot; cannot be stored: %s.</source>
        <comment>62965</comment>
        <extracomment>IDS_OWNER_ADDRESS_DOES_NOT_FIT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%s&quot; and the address were not added: %s</source>
        <comment>62966</comment>
        <extracomment>IDS_OWNER_NOT_ADDED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <comment>62968</comment>
        <extracomment>IDS_OWNER_NO_MEMORY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address of &quot;%s&quot; is missing, so it cannot be changed.</source>
        <comment>63310</comment>
        <extracomment>IDS_OWNER_ADDRESS_MISSING (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error 0x%08x (failed to load data files.)  Application will shut down now.</source>
        <comment>62802</comment>
        <extracomment>IDS_DATA_FILES_FAILED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data verification failed!<byte value="xd"/>
Can not open %s for writing results.</source>
        <comment>62810</comment>
        <extracomment>IDS_VERIFICATION_FAILED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data verification completed with %d errors found<byte value="xd"/>
Results stored in the file %s.</source>
        <comment>62811</comment>
        <extracomment>IDS_VERIFICATION_COMPLETED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <comment>63930</comment>
        <extracomment>IDS_FIELD_ENTER_NUMBER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number between %s and %s.</source>
        <comment>63931</comment>
        <extracomment>IDS_FIELD_NUMBER_RANGE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter no more than %d characters.</source>
        <comment>63932</comment>
        <extracomment>IDS_FIELD_TEXT_TOO_LONG (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an application.</source>
        <comment>61241</comment>
        <extracomment>IDS_SELECT_APPLICATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag Coefficient must fall between %0.2f and %0.2f.</source>
        <comment>63933</comment>
        <extracomment>IDS_DRAG_COEFFICIENT_RANGE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trailer Gap must fall between %0.1f and %0.1f inches.</source>
        <comment>63934</comment>
        <extracomment>IDS_TRAILER_GAP_RANGE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a transmission.</source>
        <comment>61221</comment>
        <extracomment>IDS_SELECT_TRANSMISSION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The auxiliary transmission ratios must be entered in descending order.</source>
        <comment>61222</comment>
        <extracomment>IDS_AUX_RATIOS_DESCENDING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must leave at least 5 gears</source>
        <comment>2046</comment>
        <extracomment>IDS_LEAVE_FIVE_GEARS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2d	%d	%7.3f</source>
        <comment>2047</comment>
        <extracomment>IDS_GEAR_ROW (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the transmission %s (%s, %d gears)?</source>
        <comment>63977</comment>
        <extracomment>IDS_DELETE_TRANSMISSION_QUESTION (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transmission could not be deleted.</source>
        <comment>63978</comment>
        <extracomment>IDS_TRANSMISSION_NOT_DELETED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is no longer in the transmission table.</source>
        <comment>63979</comment>
        <extracomment>IDS_TRANSMISSION_NOT_FOUND</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a whole number.</source>
        <comment>63981</comment>
        <extracomment>IDS_FIELD_ENTER_INTEGER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an engine rating.</source>
        <comment>61240</comment>
        <extracomment>IDS_SELECT_ENGINE_RATING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <comment>48</comment>
        <extracomment>IDS_DRIVELINE_MODEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Torque</source>
        <comment>49</comment>
        <extracomment>IDS_DRIVELINE_MAX_TORQUE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio 1 must be greater than Ratio 2.</source>
        <comment>61219</comment>
        <extracomment>IDS_RATIO_ORDER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no driveline in this configuration. Please select one.</source>
        <comment>63960</comment>
        <extracomment>IDS_NO_DRIVELINE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a driveline.</source>
        <comment>64200</comment>
        <extracomment>IDS_SELECT_DRIVELINE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current: %s (not in this list)</source>
        <comment>64461</comment>
        <extracomment>IDS_CURRENT_NOT_LISTED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>2829</comment>
        <extracomment>IDS_HINT_CAPTION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPM Value must be in range %.1f to %.1f</source>
        <comment>2439</comment>
        <extracomment>IDS_SHIFT_RPM_RANGE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear %s Up Shift Speed of %.1f %s (%.1f %s) must be less than
</source>
        <comment>2440</comment>
        <extracomment>IDS_SHIFT_UP_SPEED_ORDER (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear %s Up Shift Speed of %.1f %s (%.1f %s) </source>
        <comment>2441</comment>
        <extracomment>IDS_SHIFT_UP_SPEED_NEXT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear %s Down Shift Speed of %.1f %s (%.1f %s) must be less than
</source>
        <comment>2442</comment>
        <extracomment>IDS_SHIFT_DOWN_SPEED_ORDER (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear %s Down Shift Speed of %.1f %s (%.1f %s)</source>
        <comment>2445</comment>
        <extracomment>IDS_SHIFT_DOWN_SPEED_NEXT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear %s Up Shift RPM of %.1f %s must exceed
</source>
        <comment>2446</comment>
        <extracomment>IDS_SHIFT_UP_RPM_ORDER (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear %s Down Shift RPM %.1f %s</source>
        <comment>2447</comment>
        <extracomment>IDS_SHIFT_DOWN_RPM (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value must be in range %.1f to %.1f</source>
        <comment>1727</comment>
        <extracomment>IDS_VALUE_RANGE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This rating is used as part of a cruise rating.
Delete the cruise rating first.</source>
        <comment>1922</comment>
        <extracomment>IDS_RATING_USED_BY_CRUISE_RATING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An engine with VELTA Id %d already exists.</source>
        <comment>64020</comment>
        <extracomment>IDS_ENGINE_ID_EXISTS (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cruise power rating already uses VELTA Id %d.</source>
        <comment>64027</comment>
        <extracomment>IDS_ENGINE_ID_OF_PAIR (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engine record was not found.</source>
        <comment>64021</comment>
        <extracomment>IDS_ENGINE_RECORD_NOT_FOUND</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engine data could not be saved.</source>
        <comment>64022</comment>
        <extracomment>IDS_ENGINE_DATA_NOT_SAVED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected rating?</source>
        <comment>64023</comment>
        <extracomment>IDS_DELETE_RATING_QUESTION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The power curve needs at least 2 points with rising engine speeds.</source>
        <comment>64024</comment>
        <extracomment>IDS_CURVE_NEEDS_RISING_POINTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The power curve must start above 800 r/min.</source>
        <comment>64025</comment>
        <extracomment>IDS_CURVE_FIRST_SPEED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every point of the power curve needs a power above 0.</source>
        <comment>64026</comment>
        <extracomment>IDS_CURVE_ZERO_POWER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No manufacturer has been selected</source>
        <comment>2773</comment>
        <extracomment>IDS_NO_MANUFACTURER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No model has been entered</source>
        <comment>2774</comment>
        <extracomment>IDS_NO_MODEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading transmission data from the database</source>
        <comment>2775</comment>
        <extracomment>IDS_TRANSMISSION_READ_ERROR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward gear ratios are not in descending </source>
        <comment>2776</comment>
        <extracomment>IDS_FORWARD_NOT_DESCENDING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>order; ratio number %d is the first incorrect ratio</source>
        <comment>2777</comment>
        <extracomment>IDS_RATIO_FIRST_INCORRECT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse gear ratios are not in descending </source>
        <comment>2778</comment>
        <extracomment>IDS_REVERSE_NOT_DESCENDING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of forward gears must be between 1 and 18</source>
        <comment>2780</comment>
        <extracomment>IDS_FORWARD_COUNT_RANGE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of reverse gears must be between 0 and 4</source>
        <comment>2782</comment>
        <extracomment>IDS_REVERSE_COUNT_RANGE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: The Transmission Model Name you entered already exists!</source>
        <comment>64050</comment>
        <extracomment>IDS_TRANSMISSION_MODEL_EXISTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record is no longer in the table; nothing was changed.</source>
        <comment>64053</comment>
        <extracomment>IDS_EDITOR_NOT_FOUND</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record does not fit the table&apos;s fields; nothing was changed.</source>
        <comment>64055</comment>
        <extracomment>IDS_EDITOR_DOES_NOT_FIT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to add the record.</source>
        <comment>64056</comment>
        <extracomment>IDS_EDITOR_NO_MEMORY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record could not be deleted.</source>
        <comment>64057</comment>
        <extracomment>IDS_EDITOR_NOT_DELETED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change could not be saved.</source>
        <comment>64060</comment>
        <extracomment>IDS_EDITOR_NOT_SAVED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the %s axle ratio %s of %s?</source>
        <comment>64058</comment>
        <extracomment>IDS_DELETE_AXLE_QUESTION (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the tire %s (%s)?</source>
        <comment>64059</comment>
        <extracomment>IDS_DELETE_TIRE_QUESTION (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a model.</source>
        <comment>64071</comment>
        <extracomment>IDS_ENTER_MODEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a manufacturer.</source>
        <comment>64072</comment>
        <extracomment>IDS_ENTER_MANUFACTURER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tire named &apos;%s&apos; is already in the list.</source>
        <comment>64073</comment>
        <extracomment>IDS_TIRE_EXISTS (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %s axle ratio %s of &apos;%s&apos; is already in the list.</source>
        <comment>64074</comment>
        <extracomment>IDS_AXLE_EXISTS (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transmission &apos;%s %s&apos; with %d forward gears is already in the list.</source>
        <comment>64075</comment>
        <extracomment>IDS_TRANSMISSION_EXISTS (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Configuration File</source>
        <comment>57461</comment>
        <extracomment>IDS_SAVE_CONFIGURATION_FILE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Application</source>
        <comment>63470</comment>
        <extracomment>IDS_UNKNOWN_APPLICATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Config
Configuration Document
Configuration Files (*.cfg)
.cfg
Config.Document
Config Document</source>
        <comment>3</comment>
        <extracomment>IDS_CONFIG_DOC_STRINGS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Route
Route Document
Route Files (*.rte)
.rte
Route.Document
Route Document</source>
        <comment>166</comment>
        <extracomment>IDS_ROUTE_DOC_STRINGS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Results
Simulation Results
Results Files (*.sim)
.sim
Simulation.Results
Simulation Results</source>
        <comment>5</comment>
        <extracomment>IDS_RESULTS_DOC_STRINGS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Simcmp
Simulation Comparison Document
Sim. Comp. Files (*.sct)
.sct
Simulation.Comparison.Document
Simulation Comparison Document</source>
        <comment>8</comment>
        <extracomment>IDS_SIMCOMP_DOC_STRINGS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Perfcmp
Performance Comparison Document
Perf. Comp. Files (*.pct)
.pct
Performance.Comparison.Document
Performance Comparison Document</source>
        <comment>9</comment>
        <extracomment>IDS_PERFCOMP_DOC_STRINGS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Graph



Config.Document
Config Document</source>
        <comment>4</comment>
        <extracomment>IDS_CONFIG_GRAPH_DOC_STRINGS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Graph



Simulation.Results
Simulation Results</source>
        <comment>7</comment>
        <extracomment>IDS_RESULTS_GRAPH_DOC_STRINGS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please delete a configuration before adding another</source>
        <comment>1643</comment>
        <extracomment>IDS_DELETE_BEFORE_ADDING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type in a brief description for the current
configuration before adding it into the table</source>
        <comment>1644</comment>
        <extracomment>IDS_TYPE_A_DESCRIPTION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config %d</source>
        <comment>1646</comment>
        <extracomment>IDS_CONFIG_N (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Cannot remove without id!</source>
        <comment>1652</comment>
        <extracomment>IDS_CANNOT_REMOVE_WITHOUT_ID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Performance comparison table is full!</source>
        <comment>1653</comment>
        <extracomment>IDS_PERF_TABLE_FULL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: No description for engine power table!</source>
        <comment>1654</comment>
        <extracomment>IDS_NO_POWER_TABLE_DESCRIPTION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception!
Error adding power table</source>
        <comment>1655</comment>
        <extracomment>IDS_ERROR_ADDING_POWER_TABLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: 
Cannot remove performance table without id!</source>
        <comment>1656</comment>
        <extracomment>IDS_CANNOT_REMOVE_PERF_TABLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please delete a simulation before adding another</source>
        <comment>2611</comment>
        <extracomment>IDS_DELETE_SIMULATION_BEFORE_ADDING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type in a brief description for the current
</source>
        <comment>2612</comment>
        <extracomment>IDS_TYPE_A_DESCRIPTION_FOR_CURRENT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>simulation before adding it into the table</source>
        <comment>2613</comment>
        <extracomment>IDS_SIMULATION_INTO_TABLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not possible to mix Manual and Automatic Configurations</source>
        <comment>2615</comment>
        <extracomment>IDS_MIXED_TRANSMISSION_KINDS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current simulation may have been run on a different route
</source>
        <comment>2616</comment>
        <extracomment>IDS_DIFFERENT_ROUTE_1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from the one recorded in the Simulation Comparison table.
</source>
        <comment>2617</comment>
        <extracomment>IDS_DIFFERENT_ROUTE_2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please load an appropriate table or open a new one.</source>
        <comment>2618</comment>
        <extracomment>IDS_DIFFERENT_ROUTE_3</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current simulation was run on the route of the
Simulation Comparison table, but not on the same trip:

</source>
        <comment>64221</comment>
        <extracomment>IDS_DIFFERENT_TRIP_1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Run it again with the trip settings of the table, or open a new table.</source>
        <comment>64222</comment>
        <extracomment>IDS_DIFFERENT_TRIP_2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please delete previous result(s) before adding another</source>
        <comment>2622</comment>
        <extracomment>IDS_DELETE_RESULTS_BEFORE_ADDING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>results before adding it into the table</source>
        <comment>2624</comment>
        <extracomment>IDS_RESULTS_INTO_TABLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These results are already in the comparison table!</source>
        <comment>2625</comment>
        <extracomment>IDS_RESULTS_ALREADY_IN_TABLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ID specified for Results to delete</source>
        <comment>2627</comment>
        <extracomment>IDS_NO_RESULTS_ID_TO_DELETE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot have an auxiliary transmission with the selected vehicle.  The auxiliary transmission specified in the Transmissions dialog will, therefore, be removed.</source>
        <comment>61262</comment>
        <extracomment>IDS_NO_AUXILIARY_FOR_VEHICLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must complete the configuration before selecting this option.</source>
        <comment>61292</comment>
        <extracomment>IDS_COMPLETE_CONFIGURATION_FIRST</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option is not available for automatic transmissions.</source>
        <comment>61293</comment>
        <extracomment>IDS_NOT_FOR_AUTOMATIC</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature is only supported for Engines with Model Year 2007 and above.</source>
        <comment>61486</comment>
        <extracomment>IDS_REGENERATION_MODEL_YEAR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ATD support for the selected engine</source>
        <comment>63480</comment>
        <extracomment>IDS_NO_ATD_SUPPORT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power (BHP)</source>
        <comment>61342</comment>
        <extracomment>IDS_FUEL_MAP_POWER_BHP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power (KW)</source>
        <comment>61343</comment>
        <extracomment>IDS_FUEL_MAP_POWER_KW</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque (lb.ft)</source>
        <comment>61344</comment>
        <extracomment>IDS_FUEL_MAP_TORQUE_LBFT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque (Nm)</source>
        <comment>61345</comment>
        <extracomment>IDS_FUEL_MAP_TORQUE_NM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel (lb/hr)</source>
        <comment>61346</comment>
        <extracomment>IDS_FUEL_MAP_FUEL_LB</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel (gal/hr)</source>
        <comment>61347</comment>
        <extracomment>IDS_FUEL_MAP_FUEL_GAL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel (kg/hr)</source>
        <comment>61348</comment>
        <extracomment>IDS_FUEL_MAP_FUEL_KG</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel (L/hr)</source>
        <comment>61349</comment>
        <extracomment>IDS_FUEL_MAP_FUEL_L</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BSFC (lb/bhp.hr)</source>
        <comment>61350</comment>
        <extracomment>IDS_FUEL_MAP_BSFC_LB</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BSFC (kg/kW.hr)</source>
        <comment>61351</comment>
        <extracomment>IDS_FUEL_MAP_BSFC_KG</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ft²</source>
        <comment>57419</comment>
        <extracomment>IDS_UNIT_SQUARE_FT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m²</source>
        <comment>57420</comment>
        <extracomment>IDS_UNIT_SQUARE_M</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mile/gal</source>
        <comment>57421</comment>
        <extracomment>IDS_UNIT_MILE_PER_GAL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mile/igal</source>
        <comment>57422</comment>
        <extracomment>IDS_UNIT_MILE_PER_IGAL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km/L</source>
        <comment>57423</comment>
        <extracomment>IDS_UNIT_KM_PER_L</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L/100km</source>
        <comment>57424</comment>
        <extracomment>IDS_UNIT_L_PER_100KM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mile/h</source>
        <comment>57425</comment>
        <extracomment>IDS_UNIT_MILE_PER_H</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km/h</source>
        <comment>57426</comment>
        <extracomment>IDS_UNIT_KM_PER_H</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hp</source>
        <comment>57427</comment>
        <extracomment>IDS_UNIT_HP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kW</source>
        <comment>57428</comment>
        <extracomment>IDS_UNIT_KW</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ft</source>
        <comment>57429</comment>
        <extracomment>IDS_UNIT_FT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <comment>57430</comment>
        <extracomment>IDS_UNIT_M</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <comment>57431</comment>
        <extracomment>IDS_UNIT_IN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lb-ft</source>
        <comment>57432</comment>
        <extracomment>IDS_UNIT_LB_FT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nm</source>
        <comment>57433</comment>
        <extracomment>IDS_UNIT_NM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gal</source>
        <comment>57434</comment>
        <extracomment>IDS_UNIT_GAL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <comment>57435</comment>
        <extracomment>IDS_UNIT_L</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>igal</source>
        <comment>57436</comment>
        <extracomment>IDS_UNIT_IGAL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg</source>
        <comment>57437</comment>
        <extracomment>IDS_UNIT_KG</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lb</source>
        <comment>57438</comment>
        <extracomment>IDS_UNIT_LB</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mile</source>
        <comment>57439</comment>
        <extracomment>IDS_UNIT_MILE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km</source>
        <comment>57440</comment>
        <extracomment>IDS_UNIT_KM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kPa</source>
        <comment>57566</comment>
        <extracomment>IDS_UNIT_KPA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in. Hg</source>
        <comment>57567</comment>
        <extracomment>IDS_UNIT_IN_HG</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <comment>57568</comment>
        <extracomment>IDS_UNIT_DEG_C</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°F</source>
        <comment>57569</comment>
        <extracomment>IDS_UNIT_DEG_F</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°K</source>
        <comment>57570</comment>
        <extracomment>IDS_UNIT_DEG_K</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <comment>57583</comment>
        <extracomment>IDS_UNIT_CM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A calculation error has occurred, your results will be inaccurate.
Please contact Varnholt Derovu help desk.
(Error Code = %08lX)</source>
        <comment>61244</comment>
        <extracomment>IDS_CALCULATION_ERROR (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified file does not exist</source>
        <comment>61296</comment>
        <extracomment>IDS_FILE_NOT_FOUND</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient access privileges to open the specified file.  This may be because an attempt has been made to open an already open file which does not allow sharing or a file which does not have read/write permission.  </source>
        <comment>61297</comment>
        <extracomment>IDS_FILE_ACCESS_DENIED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file exists but is of an incorrect format.</source>
        <comment>61298</comment>
        <extracomment>IDS_FILE_WRONG_FORMAT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many files are already opened.  A new file cannot, therefore, be opened.</source>
        <comment>61299</comment>
        <extracomment>IDS_TOO_MANY_OPEN_FILES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <comment>61300</comment>
        <extracomment>IDS_OUT_OF_MEMORY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filename is invalid.</source>
        <comment>61301</comment>
        <extracomment>IDS_FILE_NAME_INVALID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pointer error has occurred.</source>
        <comment>61302</comment>
        <extracomment>IDS_FILE_POINTER_ERROR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An invalid access mode has been specified.</source>
        <comment>61303</comment>
        <extracomment>IDS_FILE_ACCESS_MODE_INVALID</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An inappropriate access mode has been specified.</source>
        <comment>61304</comment>
        <extracomment>IDS_FILE_ACCESS_MODE_INAPPROPRIATE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DLL being used to open the file is a version prior to that of the DLL used to create the file.</source>
        <comment>61305</comment>
        <extracomment>IDS_FILE_OLD_DLL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The storage format of the file is no longer supported.</source>
        <comment>61306</comment>
        <extracomment>IDS_FILE_OLD_FORMAT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file version is out of date.</source>
        <comment>61307</comment>
        <extracomment>IDS_FILE_VERSION_OUT_OF_DATE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown file error</source>
        <comment>61308</comment>
        <extracomment>IDS_UNKNOWN_FILE_ERROR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has been succssfully converted to the appropriate format.</source>
        <comment>61309</comment>
        <extracomment>IDS_FILE_CONVERTED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was saved by a newer version of the program and cannot be opened by this version.</source>
        <comment>61310</comment>
        <extracomment>IDS_FILE_FROM_NEWER_VERSION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHARE.EXE must be loaded for reading and writing files.</source>
        <comment>61326</comment>
        <extracomment>IDS_FILE_SHARE_REQUIRED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough space on the disk to save the file.</source>
        <comment>63302</comment>
        <extracomment>IDS_FILE_DISK_FULL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of the specified file does not exist.</source>
        <comment>63303</comment>
        <extracomment>IDS_FILE_PATH_NOT_FOUND</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <comment>63304</comment>
        <extracomment>IDS_FILE_WRITE_FAULT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is read-only and was not replaced. Use Save As to save under another name.</source>
        <comment>63305</comment>
        <extracomment>IDS_FILE_READ_ONLY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s

File: %s</source>
        <comment>64223</comment>
        <extracomment>IDS_SAVE_FAILED_FILE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <comment>28</comment>
        <extracomment>IDS_FEATURE_VALUE_ACTIVE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <comment>29</comment>
        <extracomment>IDS_FEATURE_VALUE_COUNT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>30</comment>
        <extracomment>IDS_FEATURE_VALUE_INSTALLED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessed</source>
        <comment>31</comment>
        <extracomment>IDS_FEATURE_VALUE_ACCESSED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>61444</comment>
        <extracomment>IDS_FEATURE_VALUE_RESET</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software\Varnholt Derovu Corporation\Torvane\Features</source>
        <comment>61408</comment>
        <extracomment>IDS_FEATURES_KEY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software\Varnholt Derovu Corporation\Torvane\Version</source>
        <comment>61456</comment>
        <extracomment>IDS_VERSION_KEY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigAndRouteTests</source>
        <comment>61410</comment>
        <extracomment>IDS_FEATURE_CONFIG_AND_ROUTE_TESTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation</source>
        <comment>61411</comment>
        <extracomment>IDS_FEATURE_SIMULATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamometer</source>
        <comment>61412</comment>
        <extracomment>IDS_FEATURE_DYNAMOMETER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CustomerData</source>
        <comment>61413</comment>
        <extracomment>IDS_FEATURE_CUSTOMER_DATA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpecWizard</source>
        <comment>61414</comment>
        <extracomment>IDS_FEATURE_SPEC_WIZARD</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RatioCalculator</source>
        <comment>61415</comment>
        <extracomment>IDS_FEATURE_RATIO_CALCULATOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AxleComparison</source>
        <comment>61416</comment>
        <extracomment>IDS_FEATURE_AXLE_COMPARISON</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IdlewiseCalc</source>
        <comment>61417</comment>
        <extracomment>IDS_FEATURE_IDLEWISE_CALC</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserShiftSchedule</source>
        <comment>61418</comment>
        <extracomment>IDS_FEATURE_USER_SHIFT_SCHEDULE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BridgeLawCalculator</source>
        <comment>61419</comment>
        <extracomment>IDS_FEATURE_BRIDGE_LAW_CALCULATOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PerformanceCurvePlots</source>
        <comment>61420</comment>
        <extracomment>IDS_FEATURE_PERFORMANCE_CURVE_PLOTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EngineDataEditor</source>
        <comment>61421</comment>
        <extracomment>IDS_FEATURE_ENGINE_DATA_EDITOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AxleDataEditor</source>
        <comment>61422</comment>
        <extracomment>IDS_FEATURE_AXLE_DATA_EDITOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TireDataEditor</source>
        <comment>61423</comment>
        <extracomment>IDS_FEATURE_TIRE_DATA_EDITOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FuelMapEditor</source>
        <comment>61424</comment>
        <extracomment>IDS_FEATURE_FUEL_MAP_EDITOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FuelMapPlots</source>
        <comment>61425</comment>
        <extracomment>IDS_FEATURE_FUEL_MAP_PLOTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnvironmentalConditions</source>
        <comment>61426</comment>
        <extracomment>IDS_FEATURE_ENVIRONMENTAL_CONDITIONS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConvertRouteFiles</source>
        <comment>61427</comment>
        <extracomment>IDS_FEATURE_CONVERT_ROUTE_FILES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RouteEditor</source>
        <comment>61428</comment>
        <extracomment>IDS_FEATURE_ROUTE_EDITOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LoginSales</source>
        <comment>61429</comment>
        <extracomment>IDS_FEATURE_LOGIN_SALES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LoginEngg</source>
        <comment>61430</comment>
        <extracomment>IDS_FEATURE_LOGIN_ENGG</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LoginAdmin</source>
        <comment>61431</comment>
        <extracomment>IDS_FEATURE_LOGIN_ADMIN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HelpProgram</source>
        <comment>61432</comment>
        <extracomment>IDS_FEATURE_HELP_PROGRAM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HelpTechnical</source>
        <comment>61433</comment>
        <extracomment>IDS_FEATURE_HELP_TECHNICAL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SavePerformanceComp</source>
        <comment>61434</comment>
        <extracomment>IDS_FEATURE_SAVE_PERFORMANCE_COMP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SaveSimulationComp</source>
        <comment>61435</comment>
        <extracomment>IDS_FEATURE_SAVE_SIMULATION_COMP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AfterTreatment</source>
        <comment>61485</comment>
        <extracomment>IDS_FEATURE_AFTER_TREATMENT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GearingRecommendation</source>
        <comment>61495</comment>
        <extracomment>IDS_FEATURE_GEARING_RECOMMENDATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torvane</source>
        <comment>57344</comment>
        <extracomment>IDS_APPLICATION_TITLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise Power</source>
        <comment>64160</comment>
        <extracomment>IDS_TABLE_CRUISE_POWER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise Torque</source>
        <comment>64161</comment>
        <extracomment>IDS_TABLE_CRUISE_TORQUE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Notes:</source>
        <comment>64162</comment>
        <extracomment>IDS_TABLE_NOTES_TITLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new FuelData.csv loaded; save as FuelDataCodeModule?</source>
        <comment>62800</comment>
        <extracomment>IDS_SAVE_CODE_MODULE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FuelDataCodeModule save failed; you&apos;d better fix that! 
Rename FuelData.csv so it doesn&apos;t get read;
Or make FuelDataCodeModule writeable,
   re-run Torvane and re-compile the code.</source>
        <comment>62801</comment>
        <extracomment>IDS_CODE_MODULE_NOT_SAVED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America</source>
        <comment>61500</comment>
        <extracomment>IDS_RATING_NORTH_AMERICA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia ADR30</source>
        <comment>61501</comment>
        <extracomment>IDS_RATING_AUSTRALIA_ADR30</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia ADR70</source>
        <comment>61502</comment>
        <extracomment>IDS_RATING_AUSTRALIA_ADR70</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia ADR80.02</source>
        <comment>61503</comment>
        <extracomment>IDS_RATING_AUSTRALIA_ADR80_02</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euro II</source>
        <comment>61504</comment>
        <extracomment>IDS_RATING_EURO_II</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia ADR80.03</source>
        <comment>61505</comment>
        <extracomment>IDS_RATING_AUSTRALIA_ADR80_03</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euro V</source>
        <comment>61507</comment>
        <extracomment>IDS_RATING_EURO_V</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique</source>
        <comment>57490</comment>
        <extracomment>IDS_RATING_UNIQUE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KORA II-III Upgrade</source>
        <comment>57491</comment>
        <extracomment>IDS_RATING_KORA_II_III_UPGRADE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <comment>57478</comment>
        <extracomment>IDS_NOT_APPLICABLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beverage Delivery</source>
        <comment>57388</comment>
        <extracomment>IDS_APP_BEVERAGE_DELIVERY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car Hauler</source>
        <comment>57384</comment>
        <extracomment>IDS_APP_CAR_HAULER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash Truck</source>
        <comment>57400</comment>
        <extracomment>IDS_APP_CRASH_TRUCK</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dump Truck</source>
        <comment>57399</comment>
        <extracomment>IDS_APP_DUMP_TRUCK</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire Ladder Truck</source>
        <comment>57394</comment>
        <extracomment>IDS_APP_FIRE_LADDER_TRUCK</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire Pumper Truck</source>
        <comment>57410</comment>
        <extracomment>IDS_APP_FIRE_PUMPER_TRUCK</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatbed</source>
        <comment>57577</comment>
        <extracomment>IDS_APP_FLATBED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Oil Delivery</source>
        <comment>57404</comment>
        <extracomment>IDS_APP_FUEL_OIL_DELIVERY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravel Hauler</source>
        <comment>57403</comment>
        <extracomment>IDS_APP_GRAVEL_HAULER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Haul Tractor</source>
        <comment>57406</comment>
        <extracomment>IDS_APP_LINE_HAUL_TRACTOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging Truck</source>
        <comment>57408</comment>
        <extracomment>IDS_APP_LOGGING_TRUCK</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowboy</source>
        <comment>57409</comment>
        <extracomment>IDS_APP_LOWBOY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transit Mixer</source>
        <comment>57402</comment>
        <extracomment>IDS_APP_TRANSIT_MIXER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pickup/Delivery Truck</source>
        <comment>57386</comment>
        <extracomment>IDS_APP_PICKUP_DELIVERY_TRUCK</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recycling Truck</source>
        <comment>57385</comment>
        <extracomment>IDS_APP_RECYCLING_TRUCK</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refuse Packer</source>
        <comment>57401</comment>
        <extracomment>IDS_APP_REFUSE_PACKER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Haul Tractor</source>
        <comment>57398</comment>
        <extracomment>IDS_APP_SHORT_HAUL_TRACTOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stake Truck</source>
        <comment>57390</comment>
        <extracomment>IDS_APP_STAKE_TRUCK</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tandem Box Van</source>
        <comment>57395</comment>
        <extracomment>IDS_APP_TANDEM_BOX_VAN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tanker</source>
        <comment>57407</comment>
        <extracomment>IDS_APP_TANKER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tow Tractor</source>
        <comment>57405</comment>
        <extracomment>IDS_APP_TOW_TRACTOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trailer Spotter</source>
        <comment>57392</comment>
        <extracomment>IDS_APP_TRAILER_SPOTTER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utility Truck</source>
        <comment>57389</comment>
        <extracomment>IDS_APP_UTILITY_TRUCK</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Airport Shuttle Bus</source>
        <comment>57393</comment>
        <extracomment>IDS_APP_AIRPORT_SHUTTLE_BUS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini-Bus</source>
        <comment>57383</comment>
        <extracomment>IDS_APP_MINI_BUS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Coach</source>
        <comment>57396</comment>
        <extracomment>IDS_APP_MOTOR_COACH</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Home</source>
        <comment>57391</comment>
        <extracomment>IDS_APP_MOTOR_HOME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>School Bus</source>
        <comment>57387</comment>
        <extracomment>IDS_APP_SCHOOL_BUS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transit Coach</source>
        <comment>57397</comment>
        <extracomment>IDS_APP_TRANSIT_COACH</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walk-in Van</source>
        <comment>57413</comment>
        <extracomment>IDS_APP_WALK_IN_VAN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth Concrete (1.0)</source>
        <comment>57374</comment>
        <extracomment>IDS_SURFACE_SMOOTH_CONCRETE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worn Concrete (1.2)</source>
        <comment>57375</comment>
        <extracomment>IDS_SURFACE_WORN_CONCRETE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cold Blacktop (1.2)</source>
        <comment>57376</comment>
        <extracomment>IDS_SURFACE_COLD_BLACKTOP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Blacktop (1.5)</source>
        <comment>57377</comment>
        <extracomment>IDS_SURFACE_HOT_BLACKTOP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard Soil (1.75)</source>
        <comment>57378</comment>
        <extracomment>IDS_SURFACE_HARD_SOIL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard Gravel (2.0)</source>
        <comment>57379</comment>
        <extracomment>IDS_SURFACE_HARD_GRAVEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loose Gravel (7.5)</source>
        <comment>57380</comment>
        <extracomment>IDS_SURFACE_LOOSE_GRAVEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sand (12.0)</source>
        <comment>57381</comment>
        <extracomment>IDS_SURFACE_SAND</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearly Flat (0% - 1.5%)</source>
        <comment>57411</comment>
        <extracomment>IDS_TERRAIN_NEARLY_FLAT (not a format: a percent sign is written %)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolling (1.5% - 3%)</source>
        <comment>57412</comment>
        <extracomment>IDS_TERRAIN_ROLLING (not a format: a percent sign is written %)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountainous (3% - 6%)</source>
        <comment>57537</comment>
        <extracomment>IDS_TERRAIN_MOUNTAINOUS (not a format: a percent sign is written %)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conv. Truck/Trailer</source>
        <comment>57355</comment>
        <extracomment>IDS_VEHICLE_CONV_TRUCK_TRAILER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COE Truck/Trailer</source>
        <comment>57356</comment>
        <extracomment>IDS_VEHICLE_COE_TRUCK_TRAILER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight Truck</source>
        <comment>57357</comment>
        <extracomment>IDS_VEHICLE_STRAIGHT_TRUCK</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transit Bus</source>
        <comment>57358</comment>
        <extracomment>IDS_VEHICLE_TRANSIT_BUS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Coach</source>
        <comment>57359</comment>
        <extracomment>IDS_VEHICLE_MOTOR_COACH</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Home</source>
        <comment>57360</comment>
        <extracomment>IDS_VEHICLE_MOTOR_HOME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach Style</source>
        <comment>57361</comment>
        <extracomment>IDS_VEHICLE_COACH_STYLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conventional</source>
        <comment>57362</comment>
        <extracomment>IDS_VEHICLE_CONVENTIONAL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire Truck Pumps</source>
        <comment>57363</comment>
        <extracomment>IDS_VEHICLE_FIRE_TRUCK_PUMPS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash Truck</source>
        <comment>57364</comment>
        <extracomment>IDS_VEHICLE_CRASH_TRUCK</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ladder Truck</source>
        <comment>57365</comment>
        <extracomment>IDS_VEHICLE_LADDER_TRUCK</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transit Mixer</source>
        <comment>57366</comment>
        <extracomment>IDS_VEHICLE_TRANSIT_MIXER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refuse Hauler</source>
        <comment>57367</comment>
        <extracomment>IDS_VEHICLE_REFUSE_HAULER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refuse Hauler Severe</source>
        <comment>57368</comment>
        <extracomment>IDS_VEHICLE_REFUSE_HAULER_SEVERE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User-Entered Drag</source>
        <comment>57382</comment>
        <extracomment>IDS_VEHICLE_USER_ENTERED_DRAG</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dump</source>
        <comment>57370</comment>
        <extracomment>IDS_TRAILER_DUMP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Van</source>
        <comment>57369</comment>
        <extracomment>IDS_TRAILER_VAN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tanker</source>
        <comment>57371</comment>
        <extracomment>IDS_TRAILER_TANKER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Hauler</source>
        <comment>57373</comment>
        <extracomment>IDS_TRAILER_LOG_HAULER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car Hauler</source>
        <comment>57372</comment>
        <extracomment>IDS_TRAILER_CAR_HAULER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>57473</comment>
        <extracomment>IDS_AERO_NONE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roof deflector</source>
        <comment>57474</comment>
        <extracomment>IDS_AERO_ROOF_DEFLECTOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full package</source>
        <comment>57475</comment>
        <extracomment>IDS_AERO_FULL_PACKAGE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cab Extenders</source>
        <comment>37</comment>
        <extracomment>IDS_AERO_CAB_EXTENDERS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side Skirts</source>
        <comment>33</comment>
        <extracomment>IDS_AERO_SIDE_SKIRTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CabExt Skirt</source>
        <comment>34</comment>
        <extracomment>IDS_AERO_CAB_EXT_SKIRT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CabExt Defl</source>
        <comment>35</comment>
        <extracomment>IDS_AERO_CAB_EXT_DEFL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skirt Defl</source>
        <comment>36</comment>
        <extracomment>IDS_AERO_SKIRT_DEFL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ext Skt Defl</source>
        <comment>61478</comment>
        <extracomment>IDS_AERO_EXT_SKT_DEFL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roof Fairing</source>
        <comment>61479</comment>
        <extracomment>IDS_AERO_ROOF_FAIRING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CabExt Fair</source>
        <comment>61480</comment>
        <extracomment>IDS_AERO_CAB_EXT_FAIR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skirt Fair</source>
        <comment>61481</comment>
        <extracomment>IDS_AERO_SKIRT_FAIR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <comment>57492</comment>
        <extracomment>IDS_TOP_OPEN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>61482</comment>
        <extracomment>IDS_TOP_CANVAS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>57493</comment>
        <extracomment>IDS_TOP_CLOSED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ribbed</source>
        <comment>57495</comment>
        <extracomment>IDS_SIDES_RIBBED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft</source>
        <comment>61483</comment>
        <extracomment>IDS_SIDES_SOFT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth</source>
        <comment>57494</comment>
        <extracomment>IDS_SIDES_SMOOTH</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <comment>57539</comment>
        <extracomment>IDS_LOAD_FULL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>57538</comment>
        <extracomment>IDS_LOAD_EMPTY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bias Ply</source>
        <comment>57414</comment>
        <extracomment>IDS_TIRE_BIAS_PLY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conventional Radial</source>
        <comment>57415</comment>
        <extracomment>IDS_TIRE_CONVENTIONAL_RADIAL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Profile Radial</source>
        <comment>57416</comment>
        <extracomment>IDS_TIRE_LOW_PROFILE_RADIAL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide Base Singles</source>
        <comment>57417</comment>
        <extracomment>IDS_TIRE_WIDE_BASE_SINGLES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Efficient Radial</source>
        <comment>57418</comment>
        <extracomment>IDS_TIRE_FUEL_EFFICIENT_RADIAL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <comment>57682</comment>
        <extracomment>IDS_DRIVE_SINGLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tandem</source>
        <comment>57683</comment>
        <extracomment>IDS_DRIVE_TANDEM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tridem</source>
        <comment>61484</comment>
        <extracomment>IDS_DRIVE_TRIDEM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad</source>
        <comment>57685</comment>
        <extracomment>IDS_DRIVE_QUAD</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off (Clutch)</source>
        <comment>57466</comment>
        <extracomment>IDS_FAN_ON_OFF</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed</source>
        <comment>57467</comment>
        <extracomment>IDS_FAN_FIXED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viscous</source>
        <comment>57468</comment>
        <extracomment>IDS_FAN_VISCOUS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User-ent</source>
        <comment>57469</comment>
        <extracomment>IDS_FAN_USER_ENTERED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%.1f %s at %s</source>
        <comment>1572</comment>
        <extracomment>IDS_USER_LOSS_AT_SPEED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot retrieve engine data.</source>
        <comment>61218</comment>
        <extracomment>IDS_ENGINE_DATA_MISSING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot retrieve fuel map data.</source>
        <comment>61225</comment>
        <extracomment>IDS_FUEL_MAP_MISSING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r/min</source>
        <comment>57498</comment>
        <extracomment>IDS_RPM_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel map %s asks for %d engine speeds of %d points each; a fuel map holds at most 10 of 10.</source>
        <comment>62700</comment>
        <extracomment>IDS_FUEL_MAP_TOO_LARGE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot retrieve transmission data.</source>
        <comment>61217</comment>
        <extracomment>IDS_TRANSMISSION_DATA_MISSING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration has changed. This will invalidate the user-entered shift schedule. The shift schedule has been set to standard.</source>
        <comment>61294</comment>
        <extracomment>IDS_USER_SCHEDULE_INVALIDATED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic transmission does not have number</source>
        <comment>2724</comment>
        <extracomment>IDS_NO_TRANSMISSION_NUMBER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>57470</comment>
        <extracomment>IDS_SCHEDULE_STANDARD</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressive</source>
        <comment>57472</comment>
        <extracomment>IDS_SCHEDULE_PROGRESSIVE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User-Entered</source>
        <comment>57572</comment>
        <extracomment>IDS_SCHEDULE_USER_ENTERED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VX9 Sched</source>
        <comment>57486</comment>
        <extracomment>IDS_SCHEDULE_VX9</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%uL</source>
        <comment>2727</comment>
        <extracomment>IDS_LOCKUP_STEP_LABEL (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%uC</source>
        <comment>2728</comment>
        <extracomment>IDS_CONVERTER_STEP_LABEL (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <comment>57483</comment>
        <extracomment>IDS_HIGH_AXLE_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <comment>57484</comment>
        <extracomment>IDS_LOW_AXLE_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current transmission is not compatible with the selected vehicle and engine.</source>
        <comment>61286</comment>
        <extracomment>IDS_TRANSMISSION_INCOMPATIBLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current torque converter is not compatible with the selected vehicle, engine and  transmission.</source>
        <comment>61287</comment>
        <extracomment>IDS_CONVERTER_INCOMPATIBLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current engine rating is not compatible with the selected vehicle.</source>
        <comment>61239</comment>
        <extracomment>IDS_ENGINE_INCOMPATIBLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The peak torque of the selected engine is greater than the torque capacity of the selected transmission.</source>
        <comment>61290</comment>
        <extracomment>IDS_TORQUE_ABOVE_CAPACITY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A vehicle cannot be configured with an automatic transmission and a two speed rear axle.</source>
        <comment>61295</comment>
        <extracomment>IDS_AUTOMATIC_WITH_TWO_SPEED_AXLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot configure a vehicle with an auxiliary
transmission and a two speed drive axle.</source>
        <comment>61228</comment>
        <extracomment>IDS_AUXILIARY_WITH_TWO_SPEED_AXLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient engine power, check accessory losses</source>
        <comment>1668</comment>
        <extracomment>IDS_INSUFFICIENT_ENGINE_POWER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no advisory notes for the current configuration</source>
        <comment>1663</comment>
        <extracomment>IDS_NO_NOTES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current configuration has advisory notes.
</source>
        <comment>1664</comment>
        <extracomment>IDS_NOTES_QUESTION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to see them?</source>
        <comment>1665</comment>
        <extracomment>IDS_NOTES_QUESTION_END</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unspecified vehicle type</source>
        <comment>1666</comment>
        <extracomment>IDS_UNSPECIFIED_VEHICLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unspecified engine</source>
        <comment>1670</comment>
        <extracomment>IDS_UNSPECIFIED_ENGINE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %.0f/%.0f %s %s engine</source>
        <comment>1671</comment>
        <extracomment>IDS_CRUISE_PAIRING_ENGINE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %.0f %s %s engine</source>
        <comment>1672</comment>
        <extracomment>IDS_RATED_ENGINE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unspecified</source>
        <comment>1673</comment>
        <extracomment>IDS_UNSPECIFIED_TRANSMISSION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum sustained engine speed should not exceed %d rpm.</source>
        <comment>42</comment>
        <extracomment>IDS_MAXIMUM_SUSTAINED_RPM (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minimum top gear RPM should not be below %d rpm.</source>
        <comment>43</comment>
        <extracomment>IDS_MINIMUM_TOP_GEAR_RPM (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine RPM should not be able to fall below peak torque RPM above %.1f %s.</source>
        <comment>61253</comment>
        <extracomment>IDS_BELOW_PEAK_TORQUE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s exceeds the geared speed of the vehicle.</source>
        <comment>61252</comment>
        <extracomment>IDS_ABOVE_GEARED_SPEED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s has been reached in a gear other than top gear.</source>
        <comment>61254</comment>
        <extracomment>IDS_NOT_IN_TOP_GEAR (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise Speed </source>
        <comment>57447</comment>
        <extracomment>IDS_CRUISE_SPEED_TEXT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Speed Limit</source>
        <comment>57501</comment>
        <extracomment>IDS_SPEED_LIMIT_TEXT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed of the vehicle is RPM limited (Gear bound)</source>
        <comment>61256</comment>
        <extracomment>IDS_GEAR_BOUND</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QVR recommends that the transmission step between first and second gear be less than 50% with %s engines.</source>
        <comment>61257</comment>
        <extracomment>IDS_GEAR_SPLIT (not a format: a percent sign is written %)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient engine power to attain Vehicle Speed limit in top gear on a 0% grade.</source>
        <comment>61259</comment>
        <extracomment>IDS_NO_POWER_AT_SPEED_LIMIT (not a format: a percent sign is written %)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varnholt recommends that the startability index be greater than %d for first gear in this application with selected GCW.</source>
        <comment>61260</comment>
        <extracomment>IDS_STARTABILITY_BELOW_MINIMUM (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There should be at least a %.1f %s difference between cruise speed and the first possible downshift speed to encourage the driver to stay in top gear.</source>
        <comment>61263</comment>
        <extracomment>IDS_CRUISE_DOWNSHIFT_SPREAD (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There should be at least %.1f %s between the vehicle speed limit and the first possible downshift speed to encourage the driver to stay in top gear.</source>
        <comment>61264</comment>
        <extracomment>IDS_SPEED_LIMIT_DOWNSHIFT_SPREAD (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There should be at least %.1f%% gradeability in top gear if the GCW is below %.0f %s.</source>
        <comment>151</comment>
        <extracomment>IDS_TOP_GRADE_BELOW (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There should be at least %.1f%% gradeability in top gear if the GCW is %.0f to %.0f %s.</source>
        <comment>152</comment>
        <extracomment>IDS_TOP_GRADE_BETWEEN (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There should be at least %.1f%% gradeability in top gear if the GCW is at or above %.0f %s.</source>
        <comment>153</comment>
        <extracomment>IDS_TOP_GRADE_ABOVE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There should be at least %.1f%% gradeability at %s in top gear if the GCW is below %.0f %s.</source>
        <comment>61265</comment>
        <extracomment>IDS_SPEED_GRADE_BELOW (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There should be at least %.1f%% gradeability at %s in top gear if the GCW is %.0f to %.0f %s.</source>
        <comment>39</comment>
        <extracomment>IDS_SPEED_GRADE_BETWEEN (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There should be at least %.1f%% gradeability at %s in top gear if the GCW is at or above %.0f %s.</source>
        <comment>61266</comment>
        <extracomment>IDS_SPEED_GRADE_ABOVE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSL </source>
        <comment>57448</comment>
        <extracomment>IDS_VSL_TEXT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no suggested minimum startability for this vehicle application.</source>
        <comment>62710</comment>
        <extracomment>IDS_NO_SUGGESTED_STARTABILITY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try selecting a lower numeric axle ratio to reduce the engine rpms.</source>
        <comment>1588</comment>
        <extracomment>IDS_LOWER_AXLE_RATIO_HINT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try selecting a higher numeric axle ratio to increase the engine rpms.</source>
        <comment>44</comment>
        <extracomment>IDS_HIGHER_AXLE_RATIO_HINT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase the number of gear ratios. This may prevent the engine rpm from falling below peak torque rpm.</source>
        <comment>61267</comment>
        <extracomment>IDS_MORE_GEARS_HINT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a rear axle with a higher numerical ratio. This will increase the spread between cruise speed and first possible downshift speed. Also, for manual transmissions, try using KORA III Progressive Shifting.</source>
        <comment>61268</comment>
        <extracomment>IDS_DOWNSHIFT_SPREAD_HINT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an engine with a higher peak torque or a rear axle ratio with a higher numerical ratio. This will increase gradeability at peak torque rpm.</source>
        <comment>61269</comment>
        <extracomment>IDS_TOP_GRADE_HINT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In order to increase gradeability at requested speed, this vehicle requires more horsepower at requested speed. Try changing to a higher rated engine or changing axle ratios to increase the speed.</source>
        <comment>61270</comment>
        <extracomment>IDS_MORE_POWER_HINT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a different transmission or a rear axle with a higher numerical ratio. This may increase startability.</source>
        <comment>61271</comment>
        <extracomment>IDS_STARTABILITY_HINT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a different transmission with a gear split between first and second gears of less than 50%.</source>
        <comment>61272</comment>
        <extracomment>IDS_GEAR_SPLIT_HINT (not a format: a percent sign is written %)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a rear axle with a higher numerical ratio. This will force the vehicle to reach top gear at an earlier speed. Also, for manual transmissions, use KORA III Progressive Shifting.</source>
        <comment>61274</comment>
        <extracomment>IDS_EARLIER_TOP_GEAR_HINT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a rear axle with a lower numerical ratio. This will  increase the vehicle&apos;s top speed.</source>
        <comment>61276</comment>
        <extracomment>IDS_TOP_SPEED_HINT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a different transmission with a torque limit higher than the peak torque of the selected engine, or select a different engine with a lower peak torque.</source>
        <comment>61324</comment>
        <extracomment>IDS_TORQUE_HINT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <comment>64180</comment>
        <extracomment>IDS_ECOAST_ON</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <comment>64181</comment>
        <extracomment>IDS_ECOAST_OFF</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Torque</source>
        <comment>64182</comment>
        <extracomment>IDS_LOSS_AT_PEAK_TORQUE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rated Speed</source>
        <comment>64183</comment>
        <extracomment>IDS_LOSS_AT_RATED_SPEED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <comment>61229</comment>
        <extracomment>IDS_INVALID_PASSWORD</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name has already been used.</source>
        <comment>61232</comment>
        <extracomment>IDS_NAME_ALREADY_USED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <comment>61237</comment>
        <extracomment>IDS_ENTER_NAME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a company name.</source>
        <comment>61238</comment>
        <extracomment>IDS_ENTER_COMPANY_NAME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name has not been recognized.  Do you wish to create a new user?</source>
        <comment>61255</comment>
        <extracomment>IDS_CREATE_NEW_USER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The attempt to create a new user has been unsuccessful.</source>
        <comment>61291</comment>
        <extracomment>IDS_NEW_USER_FAILED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete %s?</source>
        <comment>57540</comment>
        <extracomment>IDS_REALLY_DELETE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a user logged in with the administrator code can remove users.</source>
        <comment>63311</comment>
        <extracomment>IDS_REMOVE_USER_NEEDS_FULL_ACCESS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No access codes have been set for this installation yet, so nobody can log in.

The owner of the installation (root, for an installed program) sets them once, in a terminal, with:

    torvane --set-access-codes</source>
        <comment>63300</comment>
        <extracomment>IDS_NO_ACCESS_CODES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access codes of this installation cannot be used, so nobody can log in: %s.

The owner of the installation (root, for an installed program) removes that file, or restores it from a copy, and then sets the codes again, in a terminal, with:

    torvane --set-access-codes</source>
        <comment>63312</comment>
        <extracomment>IDS_ACCESS_CODES_UNUSABLE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the key file %s, %s</source>
        <comment>63313</comment>
        <extracomment>IDS_KEY_FILE_PROBLEM (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key file %s cannot be read or is damaged</source>
        <comment>63314</comment>
        <extracomment>IDS_KEY_FILE_UNREADABLE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key file %s could not be read and is kept as %s</source>
        <comment>63315</comment>
        <extracomment>IDS_KEY_FILE_SET_ASIDE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %s key is missing</source>
        <comment>63316</comment>
        <extracomment>IDS_KEY_MISSING (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %s key has no %s value</source>
        <comment>63317</comment>
        <extracomment>IDS_KEY_VALUE_MISSING (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %s key&apos;s %s value is not a whole number from 1 to %d</source>
        <comment>63318</comment>
        <extracomment>IDS_KEY_VALUE_NOT_COUNT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %s key&apos;s %s value is not hexadecimal</source>
        <comment>63319</comment>
        <extracomment>IDS_KEY_VALUE_NOT_HEX (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %s key names an algorithm this program does not know</source>
        <comment>63320</comment>
        <extracomment>IDS_KEY_UNKNOWN_ALGORITHM (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %s key&apos;s work factor is outside the range this program takes (passes %d, memory %d KiB, lanes %d; taken: passes %d to %d, memory %d to %d KiB, lanes 1 to %d)</source>
        <comment>63321</comment>
        <extracomment>IDS_KEY_ARGON2_OUT_OF_RANGE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %s key&apos;s work factor is outside the range this program takes (PBKDF2 rounds %d; taken: %d to %d)</source>
        <comment>63322</comment>
        <extracomment>IDS_KEY_PBKDF2_OUT_OF_RANGE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1050 RPM</source>
        <comment>47</comment>
        <extracomment>IDS_CLUTCHED_ENTRY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <comment>1559</comment>
        <extracomment>IDS_TIME_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPM</source>
        <comment>1702</comment>
        <extracomment>IDS_RPM_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trans, Aux</source>
        <comment>2010</comment>
        <extracomment>IDS_TRANS_AUX</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trans, Diff</source>
        <comment>2014</comment>
        <extracomment>IDS_TRANS_DIFF</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <comment>2063</comment>
        <extracomment>IDS_TOTAL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <comment>2141</comment>
        <extracomment>IDS_MINIMUM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>2153</comment>
        <extracomment>IDS_MAXIMUM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux</source>
        <comment>2242</comment>
        <extracomment>IDS_AUX</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear</source>
        <comment>2254</comment>
        <extracomment>IDS_REAR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axle</source>
        <comment>2255</comment>
        <extracomment>IDS_AXLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <comment>2270</comment>
        <extracomment>IDS_STEP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross</source>
        <comment>2802</comment>
        <extracomment>IDS_GROSS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net</source>
        <comment>2806</comment>
        <extracomment>IDS_NET</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driveln</source>
        <comment>2810</comment>
        <extracomment>IDS_DRIVELINE_SHORT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss</source>
        <comment>2811</comment>
        <extracomment>IDS_LOSS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel</source>
        <comment>2814</comment>
        <extracomment>IDS_WHEEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance, </source>
        <comment>57443</comment>
        <extracomment>IDS_DISTANCE_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Torque</source>
        <comment>57455</comment>
        <extracomment>IDS_PEAK_TORQUE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift RPM</source>
        <comment>57456</comment>
        <extracomment>IDS_SHIFT_RPM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>57457</comment>
        <extracomment>IDS_SPEED_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Economy, </source>
        <comment>57479</comment>
        <extracomment>IDS_ECONOMY_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear</source>
        <comment>57482</comment>
        <extracomment>IDS_GEAR_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise Power</source>
        <comment>57485</comment>
        <extracomment>IDS_CRUISE_POWER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <comment>57530</comment>
        <extracomment>IDS_POWER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque</source>
        <comment>57531</comment>
        <extracomment>IDS_TORQUE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration</source>
        <comment>57551</comment>
        <extracomment>IDS_ACCELERATION_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Converter torque ratio is not included in the Total Reduction</source>
        <comment>57575</comment>
        <extracomment>IDS_CONVERTER_FOOTNOTE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine RPM</source>
        <comment>57592</comment>
        <extracomment>IDS_ENGINE_RPM_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <comment>57595</comment>
        <extracomment>IDS_RATIO</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduction</source>
        <comment>57596</comment>
        <extracomment>IDS_REDUCTION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine</source>
        <comment>57600</comment>
        <extracomment>IDS_ENGINE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade-</source>
        <comment>57610</comment>
        <extracomment>IDS_GRADEABILITY_FIRST_HALF</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air</source>
        <comment>57612</comment>
        <extracomment>IDS_AIR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll</source>
        <comment>57613</comment>
        <extracomment>IDS_ROLL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ablity</source>
        <comment>57614</comment>
        <extracomment>IDS_GRADEABILITY_SECOND_HALF</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trans.</source>
        <comment>57615</comment>
        <extracomment>IDS_TRANS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance</source>
        <comment>57688</comment>
        <extracomment>IDS_RESISTANCE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPM ¹</source>
        <comment>3052</comment>
        <extracomment>IDS_RPM_FIRST_NOTE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPM ²</source>
        <comment>3053</comment>
        <extracomment>IDS_RPM_SECOND_NOTE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. RPM</source>
        <comment>3054</comment>
        <extracomment>IDS_MIN_RPM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. RPM</source>
        <comment>3055</comment>
        <extracomment>IDS_MAX_RPM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradeabil&apos;y</source>
        <comment>3056</comment>
        <extracomment>IDS_GRADEABILITY_SHORT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¹ Minimum RPM is the engine speed after shifting into a gear range.</source>
        <comment>3057</comment>
        <extracomment>IDS_MINIMUM_RPM_FOOTNOTE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>² Maximum RPM is the engine speed at which a gear range shift would occur.</source>
        <comment>3058</comment>
        <extracomment>IDS_MAXIMUM_RPM_FOOTNOTE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veh. Down Shift</source>
        <comment>3059</comment>
        <extracomment>IDS_DOWN_SHIFT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veh. Up Shift</source>
        <comment>3060</comment>
        <extracomment>IDS_UP_SHIFT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration time for 0 - </source>
        <comment>3050</comment>
        <extracomment>IDS_ACCELERATION_TIME_NOTE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Fuel economy is not shown (***): the engine has no advanced fuel map</source>
        <comment>3051</comment>
        <extracomment>IDS_NO_ADVANCED_MAP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Vehicle Speed Limit (%.1f %s, %.0f %s) is not attainable in top gear</source>
        <comment>2036</comment>
        <extracomment>IDS_LIMIT_NOT_ATTAINABLE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Fuel Economy at Vehicle Speed Limit (%.1f %s, %.0f %s) in top gear: %s %s</source>
        <comment>2038</comment>
        <extracomment>IDS_ECONOMY_AT_LIMIT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Cruise Speed (%.1f %s, %.0f %s) is not attainable in top gear</source>
        <comment>2039</comment>
        <extracomment>IDS_CRUISE_NOT_ATTAINABLE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Fuel Economy at Maximum Speed (%.1f %s, %.0f %s) in top gear: %.2f %s</source>
        <comment>2042</comment>
        <extracomment>IDS_ECONOMY_AT_MAXIMUM (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Maximum Speed (%.1f %s, %.0f %s) is not attainable in top gear</source>
        <comment>2043</comment>
        <extracomment>IDS_MAXIMUM_NOT_ATTAINABLE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Gradeability at Vehicle Speed Limit (%.1f %s, %.0f %s) in top gear: %.1f%%</source>
        <comment>2168</comment>
        <extracomment>IDS_GRADE_AT_LIMIT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Gradeability at Cruise Speed (%.1f %s, %.0f %s) in top gear: %.1f%%</source>
        <comment>2170</comment>
        <extracomment>IDS_GRADE_AT_CRUISE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Gradeability at Maximum Speed (%.1f %s, %.0f %s) in top gear: 0.0%%</source>
        <comment>2171</comment>
        <extracomment>IDS_GRADE_AT_MAXIMUM (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressive Shifting:</source>
        <comment>2525</comment>
        <extracomment>IDS_PROGRESSIVE_SHIFTING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Speed Limit (%.1f %s) RPM in top gear is %.0f %s</source>
        <comment>2529</comment>
        <extracomment>IDS_SPEED_LIMIT_RPM_NOTE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st reverse ratio (%.2f) clutch engagement (%d %s) velocity: %.2f %s</source>
        <comment>2531</comment>
        <extracomment>IDS_REVERSE_ENGAGEMENT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st forward ratio (%.2f) clutch engagement (%d %s) velocity: %.2f %s</source>
        <comment>2532</comment>
        <extracomment>IDS_FORWARD_ENGAGEMENT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            Low Gears 1-5</source>
        <comment>57579</comment>
        <extracomment>IDS_LOW_GEARS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            Mid Gears 6-9</source>
        <comment>57580</comment>
        <extracomment>IDS_MID_GEARS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            High Gears</source>
        <comment>57581</comment>
        <extracomment>IDS_HIGH_GEARS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Lockup Shift</source>
        <comment>2784</comment>
        <extracomment>IDS_LOCKUP_SHIFT_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s %d, Ratio %.3f - Aux %d, Ratio %.3f; </source>
        <comment>2785</comment>
        <extracomment>IDS_AUXILIARY_GEAR_LABEL (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s %d, Ratio %.3f - Diff %c, Ratio %.3f; </source>
        <comment>2786</comment>
        <extracomment>IDS_TWO_SPEED_AXLE_GEAR_LABEL (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s %d, Ratio %.3f; </source>
        <comment>2787</comment>
        <extracomment>IDS_PLAIN_GEAR_LABEL (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startability Index</source>
        <comment>2651</comment>
        <extracomment>IDS_STARTABILITY_INDEX</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stall Gradeability</source>
        <comment>2652</comment>
        <extracomment>IDS_STALL_GRADEABILITY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Launch</source>
        <comment>61511</comment>
        <extracomment>IDS_POWER_LAUNCH</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <comment>3000</comment>
        <extracomment>IDS_GUIDE_APPLICATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Startability</source>
        <comment>3001</comment>
        <extracomment>IDS_GUIDE_MINIMUM_STARTABILITY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <comment>3002</comment>
        <extracomment>IDS_GUIDE_INDEX</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Haul / Long Haul</source>
        <comment>3003</comment>
        <extracomment>IDS_GUIDE_LINE_HAUL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 up to 160K</source>
        <comment>3004</comment>
        <extracomment>IDS_GUIDE_LINE_HAUL_160K</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 up to 240K</source>
        <comment>3005</comment>
        <extracomment>IDS_GUIDE_LINE_HAUL_240K</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13 up to 330K</source>
        <comment>3006</comment>
        <extracomment>IDS_GUIDE_LINE_HAUL_330K</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick-up &amp; Delivery</source>
        <comment>3007</comment>
        <extracomment>IDS_GUIDE_PICKUP_DELIVERY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18</source>
        <comment>3008</comment>
        <extracomment>IDS_GUIDE_PICKUP_DELIVERY_INDEX</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recreation</source>
        <comment>3009</comment>
        <extracomment>IDS_GUIDE_RECREATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16</source>
        <comment>3010</comment>
        <extracomment>IDS_GUIDE_RECREATION_INDEX</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refuse</source>
        <comment>3011</comment>
        <extracomment>IDS_GUIDE_REFUSE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22</source>
        <comment>3012</comment>
        <extracomment>IDS_GUIDE_REFUSE_INDEX</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging</source>
        <comment>3013</comment>
        <extracomment>IDS_GUIDE_LOGGING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18 up to 175K</source>
        <comment>3014</comment>
        <extracomment>IDS_GUIDE_LOGGING_175K</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 up to 250K</source>
        <comment>3015</comment>
        <extracomment>IDS_GUIDE_LOGGING_250K</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Construction / Farm</source>
        <comment>3016</comment>
        <extracomment>IDS_GUIDE_CONSTRUCTION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <comment>3017</comment>
        <extracomment>IDS_GUIDE_CONSTRUCTION_INDEX</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oil Field / Mining</source>
        <comment>3018</comment>
        <extracomment>IDS_GUIDE_OIL_FIELD</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 up to 140K</source>
        <comment>3019</comment>
        <extracomment>IDS_GUIDE_OIL_FIELD_140K</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23 up to 175K</source>
        <comment>3020</comment>
        <extracomment>IDS_GUIDE_OIL_FIELD_175K</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18 up to 250K</source>
        <comment>3021</comment>
        <extracomment>IDS_GUIDE_OIL_FIELD_250K</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between %s and %s.</source>
        <comment>63561</comment>
        <extracomment>IDS_CALC_INTEGER_RANGE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number between %s and %s.</source>
        <comment>63562</comment>
        <extracomment>IDS_CALC_NUMBER_RANGE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>64170</comment>
        <extracomment>IDS_GEAR_FORWARD</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <comment>64171</comment>
        <extracomment>IDS_GEAR_REVERSE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <comment>64172</comment>
        <extracomment>IDS_GEAR_START</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Upshift</source>
        <comment>64173</comment>
        <extracomment>IDS_GEAR_AUTO_UPSHIFT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Shift</source>
        <comment>64174</comment>
        <extracomment>IDS_GEAR_MANUAL_SHIFT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Converter Operation</source>
        <comment>64175</comment>
        <extracomment>IDS_GEAR_CONVERTER_OPERATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Auto Lockup Shift</source>
        <comment>64176</comment>
        <extracomment>IDS_GEAR_AUTO_LOCKUP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel cost/gallon:</source>
        <comment>64177</comment>
        <extracomment>IDS_FUEL_COST_PER_GALLON</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel cost/</source>
        <comment>64178</comment>
        <extracomment>IDS_FUEL_COST_PER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Cover</source>
        <comment>57541</comment>
        <extracomment>IDS_PAGE_FRONT_COVER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary Letter</source>
        <comment>57558</comment>
        <extracomment>IDS_PAGE_SUMMARY_LETTER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant Speed Fuel Economy</source>
        <comment>57547</comment>
        <extracomment>IDS_PAGE_FUEL_ECONOMY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradeability</source>
        <comment>57545</comment>
        <extracomment>IDS_PAGE_GRADEABILITY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating Range</source>
        <comment>57549</comment>
        <extracomment>IDS_PAGE_OPERATING_RANGE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Schedule</source>
        <comment>57548</comment>
        <extracomment>IDS_PAGE_SHIFT_SCHEDULE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startability</source>
        <comment>57546</comment>
        <extracomment>IDS_PAGE_STARTABILITY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Power Capabilities</source>
        <comment>57550</comment>
        <extracomment>IDS_PAGE_VEHICLE_POWER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance Comparison</source>
        <comment>57559</comment>
        <extracomment>IDS_PAGE_PERFORMANCE_COMPARISON</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear Shift Summary</source>
        <comment>57553</comment>
        <extracomment>IDS_PAGE_GEAR_SHIFT_SUMMARY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent of Time</source>
        <comment>57554</comment>
        <extracomment>IDS_PAGE_PERCENT_OF_TIME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent of Fuel</source>
        <comment>57555</comment>
        <extracomment>IDS_PAGE_PERCENT_OF_FUEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent of Speed</source>
        <comment>57627</comment>
        <extracomment>IDS_PAGE_PERCENT_OF_SPEED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle Fuel Analysis</source>
        <comment>57556</comment>
        <extracomment>IDS_PAGE_IDLE_FUEL_ANALYSIS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Activity</source>
        <comment>61353</comment>
        <extracomment>IDS_PAGE_TRIP_ACTIVITY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation Comparison</source>
        <comment>57557</comment>
        <extracomment>IDS_PAGE_SIMULATION_COMPARISON</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route Statistics</source>
        <comment>57561</comment>
        <extracomment>IDS_PAGE_ROUTE_STATISTICS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engineering Vehicle Summary</source>
        <comment>57552</comment>
        <extracomment>IDS_PAGE_ENGINEERING_SUMMARY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine-Converter Match</source>
        <comment>57584</comment>
        <extracomment>IDS_PAGE_ENGINE_CONVERTER_MATCH</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission Output</source>
        <comment>57585</comment>
        <extracomment>IDS_PAGE_TRANSMISSION_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATD Regeneration</source>
        <comment>61487</comment>
        <extracomment>IDS_PAGE_ATD_REGENERATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advisory Notes</source>
        <comment>57571</comment>
        <extracomment>IDS_PAGE_ADVISORY_NOTES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheet</source>
        <comment>57587</comment>
        <extracomment>IDS_PAGE_WORKSHEET</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Performance Comparison</source>
        <comment>61352</comment>
        <extracomment>IDS_PAGE_ENGINE_PERFORMANCE_COMPARISON</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Speed, </source>
        <comment>57442</comment>
        <extracomment>IDS_VEHICLE_SPEED_TITLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>57458</comment>
        <extracomment>IDS_DISTANCE_LEGEND</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude, </source>
        <comment>57463</comment>
        <extracomment>IDS_ALTITUDE_TITLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <comment>57590</comment>
        <extracomment>IDS_SPEED_LIMIT_TITLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Speed, r/min</source>
        <comment>57446</comment>
        <extracomment>IDS_ENGINE_SPEED_RPM_TITLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time, %</source>
        <comment>61395</comment>
        <extracomment>IDS_TIME_PERCENT_TITLE (not a format: a percent sign is written %)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time In Speed/RPM Bands</source>
        <comment>61394</comment>
        <extracomment>IDS_SPEED_RPM_BANDS_TITLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Used:	%.1f%%
</source>
        <comment>2591</comment>
        <extracomment>IDS_HIST_TIP_FUEL (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPM:		%.1f	to	%.1f
</source>
        <comment>2592</comment>
        <extracomment>IDS_HIST_TIP_RPM (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load:		%.1f%%	to	%.1f%%
</source>
        <comment>2593</comment>
        <extracomment>IDS_HIST_TIP_LOAD (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:		%.1f%%
</source>
        <comment>2096</comment>
        <extracomment>IDS_HIST_TIP_TIME (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:		%.1f	to	%.1f %s
</source>
        <comment>63400</comment>
        <extracomment>IDS_HIST_TIP_SPEED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:		%.1f %s and above
</source>
        <comment>63401</comment>
        <extracomment>IDS_HIST_TIP_SPEED_OPEN (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Gear</source>
        <comment>41</comment>
        <extracomment>IDS_TOP_GEAR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s gear %u:
</source>
        <comment>2101</comment>
        <extracomment>IDS_GEAR_TIP_DIRECTION (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s
</source>
        <comment>2095</comment>
        <extracomment>IDS_GEAR_TIP_REMARK (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (Aux. Ratio Number = %u)
</source>
        <comment>2097</comment>
        <extracomment>IDS_GEAR_TIP_AUX_RATIO (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (Axle Speed = %s)
</source>
        <comment>2098</comment>
        <extracomment>IDS_GEAR_TIP_AXLE_SPEED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (Converter)
</source>
        <comment>2099</comment>
        <extracomment>IDS_GEAR_TIP_CONVERTER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (Lockup)
</source>
        <comment>2100</comment>
        <extracomment>IDS_GEAR_TIP_LOCKUP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>2104</comment>
        <extracomment>IDS_FORWARD_WORD</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <comment>2175</comment>
        <extracomment>IDS_REVERSE_WORD</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(excluding converter torque ratio)
</source>
        <comment>2179</comment>
        <extracomment>IDS_GEAR_TIP_NO_CONVERTER_RATIO</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s Gradeability:	%.02f
</source>
        <comment>2183</comment>
        <extracomment>IDS_GRADE_TIP_VALUE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise Power Gradeability:	%.02f
</source>
        <comment>2184</comment>
        <extracomment>IDS_GRADE_TIP_CRUISE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Reduction:		%.03f
</source>
        <comment>2185</comment>
        <extracomment>IDS_GRADE_TIP_REDUCTION (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum RPM</source>
        <comment>2312</comment>
        <extracomment>IDS_RANGE_TIP_MINIMUM_RPM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward gear %u:
</source>
        <comment>2313</comment>
        <extracomment>IDS_RANGE_TIP_GEAR (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Speed at Shift RPM:		%4.02f %s
</source>
        <comment>2315</comment>
        <extracomment>IDS_RANGE_TIP_SHIFT_SPEED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Speed at %s:	%4.02f %s
</source>
        <comment>2316</comment>
        <extracomment>IDS_RANGE_TIP_LOW_SPEED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Reduction:			%.03f
</source>
        <comment>2317</comment>
        <extracomment>IDS_RANGE_TIP_REDUCTION (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Torque RPM</source>
        <comment>57449</comment>
        <extracomment>IDS_PEAK_TORQUE_RPM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear (gear number, axle speed)</source>
        <comment>57480</comment>
        <extracomment>IDS_GEAR_AXLE_SPEED_TITLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear (gear number, aux ratio)</source>
        <comment>57481</comment>
        <extracomment>IDS_GEAR_AUX_RATIO_TITLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum RPM</source>
        <comment>57573</comment>
        <extracomment>IDS_MINIMUM_RPM_LEGEND</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum RPM</source>
        <comment>57574</comment>
        <extracomment>IDS_MAXIMUM_RPM_LEGEND</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade, %</source>
        <comment>63371</comment>
        <extracomment>IDS_GRADE_TITLE (not a format: a percent sign is written %)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s:		%.2f
</source>
        <comment>63441</comment>
        <extracomment>IDS_START_TIP_VALUE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Launch Index:		%.2f
</source>
        <comment>63442</comment>
        <extracomment>IDS_START_TIP_LAUNCH (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Reduction:		%.2f
</source>
        <comment>63443</comment>
        <extracomment>IDS_START_TIP_REDUCTION (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Catagory</source>
        <comment>63444</comment>
        <extracomment>IDS_START_GUIDE_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startability</source>
        <comment>63445</comment>
        <extracomment>IDS_START_LEGEND</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>½%%</source>
        <comment>2789</comment>
        <extracomment>IDS_HALF_PERCENT_LABEL (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel Power, </source>
        <comment>63590</comment>
        <extracomment>IDS_WHEEL_POWER_TITLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idling:
</source>
        <comment>2094</comment>
        <extracomment>IDS_GEAR_TIP_IDLING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:	%.1f%%
</source>
        <comment>2103</comment>
        <extracomment>IDS_GEAR_TIP_TIME (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance:	%.1f%%
</source>
        <comment>2107</comment>
        <extracomment>IDS_GEAR_TIP_DISTANCE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Economy</source>
        <comment>10</comment>
        <extracomment>IDS_FUEL_ECONOMY_TITLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage of Trip Time Spent at Idle</source>
        <comment>61397</comment>
        <extracomment>IDS_IDLE_SHARE_TITLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross Engine Power, </source>
        <comment>57686</comment>
        <extracomment>IDS_GROSS_ENGINE_POWER_TITLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:
Comparison table does not exist!</source>
        <comment>1774</comment>
        <extracomment>IDS_NO_COMPARISON_TABLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:
Invalid curve type</source>
        <comment>1777</comment>
        <extracomment>IDS_INVALID_CURVE_TYPE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error
Invalid X Axis. Defaulting to Power(BHP)</source>
        <comment>2044</comment>
        <extracomment>IDS_INVALID_X_AXIS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error
Invalid Y Axis</source>
        <comment>2045</comment>
        <extracomment>IDS_INVALID_Y_AXIS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Map (DEF)</source>
        <comment>2839</comment>
        <extracomment>IDS_ADVANCED_MAP_DEF</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Map (fuel)</source>
        <comment>2840</comment>
        <extracomment>IDS_BASE_MAP_FUEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPUT DATA</source>
        <comment>2385</comment>
        <extracomment>IDS_COMPARISON_OUTPUT_DATA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUT DATA</source>
        <comment>2545</comment>
        <extracomment>IDS_COMPARISON_INPUT_DATA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: differences against the first Comparison are highlighted</source>
        <comment>2547</comment>
        <extracomment>IDS_COMPARISON_NOTE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Gear Grd&apos;blty %</source>
        <comment>2535</comment>
        <extracomment>IDS_COMPARISON_TOP_GEAR_GRADEABILITY (not a format: a percent sign is written %)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSL Gradeability, %</source>
        <comment>2537</comment>
        <extracomment>IDS_COMPARISON_VSL_GRADEABILITY (not a format: a percent sign is written %)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Fwd Startability</source>
        <comment>2541</comment>
        <extracomment>IDS_COMPARISON_FIRST_STARTABILITY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Fwd Pwr Launch</source>
        <comment>46</comment>
        <extracomment>IDS_COMPARISON_POWER_LAUNCH</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Fwd Startability</source>
        <comment>2543</comment>
        <extracomment>IDS_COMPARISON_SECOND_STARTABILITY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frontal Area</source>
        <comment>57529</comment>
        <extracomment>IDS_COMPARISON_FRONTAL_AREA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trans Model</source>
        <comment>57522</comment>
        <extracomment>IDS_COMPARISON_TRANS_MODEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation Comparison Table</source>
        <comment>63722</comment>
        <extracomment>IDS_SIMULATION_COMPARISON_TABLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSL, </source>
        <comment>64100</comment>
        <extracomment>IDS_CMP_VSL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geared Spd, </source>
        <comment>64101</comment>
        <extracomment>IDS_CMP_GEARED_SPEED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Rev Idle, </source>
        <comment>64102</comment>
        <extracomment>IDS_CMP_REVERSE_IDLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Fwd Idle, </source>
        <comment>64103</comment>
        <extracomment>IDS_CMP_FIRST_IDLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Dn-Shift, </source>
        <comment>64104</comment>
        <extracomment>IDS_CMP_TOP_DOWNSHIFT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Econ </source>
        <comment>64105</comment>
        <extracomment>IDS_CMP_FUEL_ECONOMY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEF Econ </source>
        <comment>64106</comment>
        <extracomment>IDS_CMP_DEF_ECONOMY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average </source>
        <comment>64107</comment>
        <extracomment>IDS_CMP_AVERAGE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Shifts </source>
        <comment>64108</comment>
        <extracomment>IDS_CMP_TOTAL_SHIFTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top =&gt; Top-1 </source>
        <comment>64109</comment>
        <extracomment>IDS_CMP_TOP_SHIFTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-1 =&gt; Top-2 </source>
        <comment>64110</comment>
        <extracomment>IDS_CMP_TOP_MINUS1_SHIFTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Trip Time </source>
        <comment>64111</comment>
        <extracomment>IDS_CMP_TRIP_TIME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Top Gear </source>
        <comment>64112</comment>
        <extracomment>IDS_CMP_TOP_GEAR_TIME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Load </source>
        <comment>64113</comment>
        <extracomment>IDS_CMP_AVERAGE_LOAD</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outbound Weight, </source>
        <comment>64114</comment>
        <extracomment>IDS_CMP_OUTBOUND_WEIGHT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return Weight, </source>
        <comment>64115</comment>
        <extracomment>IDS_CMP_RETURN_WEIGHT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rated Power, </source>
        <comment>64116</comment>
        <extracomment>IDS_CMP_RATED_POWER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rated Torque, </source>
        <comment>64117</comment>
        <extracomment>IDS_CMP_RATED_TORQUE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise Power, </source>
        <comment>64118</comment>
        <extracomment>IDS_CMP_CRUISE_POWER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise Torque, </source>
        <comment>64119</comment>
        <extracomment>IDS_CMP_CRUISE_TORQUE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise Spd, </source>
        <comment>64120</comment>
        <extracomment>IDS_CMP_CRUISE_SPEED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>64121</comment>
        <extracomment>IDS_CMP_NONE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseline</source>
        <comment>64122</comment>
        <extracomment>IDS_CMP_BASELINE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump</source>
        <comment>1787</comment>
        <extracomment>IDS_PUMP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K Factor</source>
        <comment>1788</comment>
        <extracomment>IDS_K_FACTOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turbine</source>
        <comment>1708</comment>
        <extracomment>IDS_TURBINE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat</source>
        <comment>1815</comment>
        <extracomment>IDS_HEAT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejection</source>
        <comment>1816</comment>
        <extracomment>IDS_REJECTION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTU/min</source>
        <comment>1817</comment>
        <extracomment>IDS_BTU_PER_MINUTE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effic</source>
        <comment>1820</comment>
        <extracomment>IDS_EFFICIENCY_SHORT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission Output</source>
        <comment>2757</comment>
        <extracomment>IDS_TRANSMISSION_OUTPUT_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOCKUP OPERATION</source>
        <comment>1609</comment>
        <extracomment>IDS_LOCKUP_OPERATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRANSMISSION OUTPUT PERFORMANCE</source>
        <comment>1610</comment>
        <extracomment>IDS_TRANSMISSION_OUTPUT_PERFORMANCE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following is a list of advisory notes, which may affect the performance and/or fuel economy of the configured vehicle.  A tip follows each one to provide assistance in improving the configuration.</source>
        <comment>61322</comment>
        <extracomment>IDS_ADVISORY_NOTES_INTRODUCTION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A list of advisory notes, concerning the performance and/or fuel economy of the vehicle, would normally follow.  However, the current vehicle configuration has not resulted in any such notes being generated.</source>
        <comment>61323</comment>
        <extracomment>IDS_NO_ADVISORY_NOTES_INTRODUCTION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terrain</source>
        <comment>57503</comment>
        <extracomment>IDS_TERRAIN_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance vs. Fuel Economy:</source>
        <comment>2549</comment>
        <extracomment>IDS_PERFORMANCE_VS_ECONOMY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag coefficient:</source>
        <comment>2550</comment>
        <extracomment>IDS_DRAG_COEFFICIENT_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vocation Number:</source>
        <comment>2551</comment>
        <extracomment>IDS_VOCATION_NUMBER_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENGINE DATA</source>
        <comment>2552</comment>
        <extracomment>IDS_ENGINE_DATA_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Correction Factor:</source>
        <comment>2553</comment>
        <extracomment>IDS_FUEL_CORRECTION_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rated Power:</source>
        <comment>2554</comment>
        <extracomment>IDS_RATED_POWER_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rated RPM:</source>
        <comment>2555</comment>
        <extracomment>IDS_RATED_RPM_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle RPM:</source>
        <comment>2556</comment>
        <extracomment>IDS_IDLE_RPM_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Torque:</source>
        <comment>2557</comment>
        <extracomment>IDS_PEAK_TORQUE_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inertia</source>
        <comment>2559</comment>
        <extracomment>IDS_INERTIA_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Number:</source>
        <comment>2560</comment>
        <extracomment>IDS_ENGINE_NUMBER_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine ID:</source>
        <comment>2561</comment>
        <extracomment>IDS_ENGINE_ID_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FUEL DATA</source>
        <comment>2562</comment>
        <extracomment>IDS_FUEL_DATA_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Map Name:</source>
        <comment>2563</comment>
        <extracomment>IDS_FUEL_MAP_NAME_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Type:</source>
        <comment>2564</comment>
        <extracomment>IDS_FUEL_TYPE_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle Fuel Rate:</source>
        <comment>2565</comment>
        <extracomment>IDS_IDLE_FUEL_RATE_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Density:</source>
        <comment>2566</comment>
        <extracomment>IDS_FUEL_DENSITY_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRANSMISSION DATA</source>
        <comment>2567</comment>
        <extracomment>IDS_TRANSMISSION_DATA_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
        <comment>2568</comment>
        <extracomment>IDS_MODEL_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Reverse Gears:</source>
        <comment>2569</comment>
        <extracomment>IDS_REVERSE_GEAR_COUNT_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Forward Gears:</source>
        <comment>2570</comment>
        <extracomment>IDS_FORWARD_GEAR_COUNT_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque Limit:</source>
        <comment>2571</comment>
        <extracomment>IDS_TORQUE_LIMIT_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxiliary:</source>
        <comment>2572</comment>
        <extracomment>IDS_AUXILIARY_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V-Drive Gear Ratio:</source>
        <comment>2573</comment>
        <extracomment>IDS_V_DRIVE_RATIO_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V-Drive Gear Efficiency:</source>
        <comment>2574</comment>
        <extracomment>IDS_V_DRIVE_EFFICIENCY_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission Number:</source>
        <comment>2575</comment>
        <extracomment>IDS_TRANSMISSION_NUMBER_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REAR AXLE DATA</source>
        <comment>2576</comment>
        <extracomment>IDS_REAR_AXLE_DATA_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Ratio:</source>
        <comment>2577</comment>
        <extracomment>IDS_FIRST_RATIO_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Efficiency:</source>
        <comment>2578</comment>
        <extracomment>IDS_FIRST_EFFICIENCY_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONVERTER DATA</source>
        <comment>2579</comment>
        <extracomment>IDS_CONVERTER_DATA_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <comment>2580</comment>
        <extracomment>IDS_MANUFACTURER_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converter Number:</source>
        <comment>2582</comment>
        <extracomment>IDS_CONVERTER_NUMBER_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIRE DATA</source>
        <comment>2583</comment>
        <extracomment>IDS_TIRE_DATA_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded Tire Radius:</source>
        <comment>2584</comment>
        <extracomment>IDS_LOADED_RADIUS_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static Coefficient:</source>
        <comment>2585</comment>
        <extracomment>IDS_STATIC_COEFFICIENT_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic Coefficient:</source>
        <comment>2586</comment>
        <extracomment>IDS_DYNAMIC_COEFFICIENT_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tire Inertia:</source>
        <comment>2587</comment>
        <extracomment>IDS_TIRE_INERTIA_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Number of Tires:</source>
        <comment>2588</comment>
        <extracomment>IDS_TIRE_COUNT_LABEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efficiency</source>
        <comment>1832</comment>
        <extracomment>IDS_EFFICIENCY_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Time</source>
        <comment>1835</comment>
        <extracomment>IDS_SHIFT_TIME_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up-Shift</source>
        <comment>1837</comment>
        <extracomment>IDS_UP_SHIFT_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down-Shift</source>
        <comment>1840</comment>
        <extracomment>IDS_DOWN_SHIFT_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward Gears</source>
        <comment>1853</comment>
        <extracomment>IDS_FORWARD_GEARS_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Gears</source>
        <comment>1854</comment>
        <extracomment>IDS_REVERSE_GEARS_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dear </source>
        <comment>1593</comment>
        <extracomment>IDS_LETTER_DEAR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject: Computed Vehicle Performance (Torvane)</source>
        <comment>1596</comment>
        <extracomment>IDS_LETTER_SUBJECT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predictions of the vehicle performance and fuel economy have been completed. These estimates have been calculated with the use of </source>
        <comment>1598</comment>
        <extracomment>IDS_LETTER_INTRODUCTION_1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the computer vehicle simulator Torvane and are based on the specifications which you have provided and certain other assumptions </source>
        <comment>1599</comment>
        <extracomment>IDS_LETTER_INTRODUCTION_2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about the vehicle, power train, and operating conditions. A summary of these results is shown below:</source>
        <comment>1600</comment>
        <extracomment>IDS_LETTER_INTRODUCTION_3</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISCLAIMER: The vehicle performance and fuel economy data is an estimate for the specified vehicle and power train based on the simulation of vehicle and power train </source>
        <comment>1602</comment>
        <extracomment>IDS_LETTER_DISCLAIMER_1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>components for certain conditions. Since vehicle or power train performance variations and operation conditions can cause actual vehicle performance and fuel economy </source>
        <comment>1603</comment>
        <extracomment>IDS_LETTER_DISCLAIMER_2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to vary, Varnholt Derovu Corporation does not represent and hereby disclaims that, under all conditions, the actual vehicle will achieve the indicated performance or fuel economy.</source>
        <comment>1604</comment>
        <extracomment>IDS_LETTER_DISCLAIMER_3</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for giving us the opportunity to support your vehicle specifications requirements. If you have any questions, please contact me.</source>
        <comment>1605</comment>
        <extracomment>IDS_LETTER_CLOSING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %d of %d</source>
        <comment>1611</comment>
        <extracomment>IDS_PAGE_OF_PAGES (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torvane is a trademark of Varnholt Derovu Corporation.</source>
        <comment>63870</comment>
        <extracomment>IDS_TRADEMARK_NOTICE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Notes:  The engine that recorded this load profile is not known.</source>
        <comment>63895</comment>
        <extracomment>IDS_DYNO_PROFILE_ENGINE_UNKNOWN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepared for: </source>
        <comment>64130</comment>
        <extracomment>IDS_PREPARED_FOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepared by: </source>
        <comment>64131</comment>
        <extracomment>IDS_PREPARED_BY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> version </source>
        <comment>64132</comment>
        <extracomment>IDS_VERSION_WORD</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demand</source>
        <comment>64133</comment>
        <extracomment>IDS_DEMAND</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air Conditioning Demand</source>
        <comment>64134</comment>
        <extracomment>IDS_AC_DEMAND</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derovu Fuel #</source>
        <comment>64135</comment>
        <extracomment>IDS_DEROVU_FUEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <comment>64300</comment>
        <extracomment>IDS_MONTH_JANUARY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <comment>64301</comment>
        <extracomment>IDS_MONTH_FEBRUARY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <comment>64302</comment>
        <extracomment>IDS_MONTH_MARCH</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <comment>64303</comment>
        <extracomment>IDS_MONTH_APRIL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <comment>64304</comment>
        <extracomment>IDS_MONTH_MAY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <comment>64305</comment>
        <extracomment>IDS_MONTH_JUNE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <comment>64306</comment>
        <extracomment>IDS_MONTH_JULY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <comment>64307</comment>
        <extracomment>IDS_MONTH_AUGUST</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <comment>64308</comment>
        <extracomment>IDS_MONTH_SEPTEMBER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <comment>64309</comment>
        <extracomment>IDS_MONTH_OCTOBER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <comment>64310</comment>
        <extracomment>IDS_MONTH_NOVEMBER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <comment>64311</comment>
        <extracomment>IDS_MONTH_DECEMBER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VEHICLE SUMMARY</source>
        <comment>2393</comment>
        <extracomment>IDS_RESULTS_VEHICLE_SUMMARY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROUTE INFORMATION</source>
        <comment>2376</comment>
        <extracomment>IDS_RESULTS_ROUTE_INFORMATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEF Economy</source>
        <comment>18</comment>
        <extracomment>IDS_RESULTS_DEF_ECONOMY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Speed</source>
        <comment>2387</comment>
        <extracomment>IDS_RESULTS_AVERAGE_SPEED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of Shifts</source>
        <comment>2388</comment>
        <extracomment>IDS_RESULTS_SHIFT_COUNT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Trip Time</source>
        <comment>2389</comment>
        <extracomment>IDS_RESULTS_TRIP_TIME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Map Time</source>
        <comment>2390</comment>
        <extracomment>IDS_RESULTS_ADV_MAP_TIME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Map Percent</source>
        <comment>2391</comment>
        <extracomment>IDS_RESULTS_ADV_MAP_PERCENT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Time Top Gear</source>
        <comment>2392</comment>
        <extracomment>IDS_RESULTS_TOP_GEAR_PERCENT (not a format: a percent sign is written %)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxiliary Trans</source>
        <comment>57535</comment>
        <extracomment>IDS_RESULTS_AUXILIARY_TRANS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation Summary</source>
        <comment>63641</comment>
        <extracomment>IDS_SIMULATION_SUMMARY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration Summary</source>
        <comment>57543</comment>
        <extracomment>IDS_CONFIGURATION_SUMMARY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VEHICLE CONFIGURATION</source>
        <comment>57504</comment>
        <extracomment>IDS_SUMMARY_VEHICLE_CONFIGURATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <comment>57499</comment>
        <extracomment>IDS_SUMMARY_APPLICATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <comment>57505</comment>
        <extracomment>IDS_SUMMARY_VEHICLE_TYPE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <comment>57506</comment>
        <extracomment>IDS_SUMMARY_DESCRIPTION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerodynamics</source>
        <comment>57510</comment>
        <extracomment>IDS_SUMMARY_AERODYNAMICS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <comment>57532</comment>
        <extracomment>IDS_SUMMARY_HEIGHT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <comment>57533</comment>
        <extracomment>IDS_SUMMARY_WIDTH</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Trailers</source>
        <comment>57507</comment>
        <extracomment>IDS_SUMMARY_TRAILER_COUNT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            Side</source>
        <comment>57508</comment>
        <extracomment>IDS_SUMMARY_TRAILER_SIDES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            Load</source>
        <comment>57586</comment>
        <extracomment>IDS_SUMMARY_TRAILER_LOAD</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            Top</source>
        <comment>57509</comment>
        <extracomment>IDS_SUMMARY_TRAILER_TOP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            Gap</source>
        <comment>57687</comment>
        <extracomment>IDS_SUMMARY_TRAILER_GAP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight (GVW)</source>
        <comment>57511</comment>
        <extracomment>IDS_SUMMARY_GROSS_WEIGHT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Number of Axles</source>
        <comment>57512</comment>
        <extracomment>IDS_SUMMARY_AXLE_COUNT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE TRAIN</source>
        <comment>57513</comment>
        <extracomment>IDS_SUMMARY_DRIVE_TRAIN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>57496</comment>
        <extracomment>IDS_SUMMARY_YES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <comment>57497</comment>
        <extracomment>IDS_SUMMARY_NO</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Series</source>
        <comment>57514</comment>
        <extracomment>IDS_SUMMARY_ENGINE_SERIES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rated Power</source>
        <comment>57515</comment>
        <extracomment>IDS_SUMMARY_RATED_POWER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual Power</source>
        <comment>57576</comment>
        <extracomment>IDS_SUMMARY_DUAL_POWER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise Torque</source>
        <comment>57582</comment>
        <extracomment>IDS_SUMMARY_CRUISE_TORQUE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Type</source>
        <comment>57518</comment>
        <extracomment>IDS_SUMMARY_FAN_TYPE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air Conditioning</source>
        <comment>57519</comment>
        <extracomment>IDS_SUMMARY_AIR_CONDITIONING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessory Losses</source>
        <comment>57589</comment>
        <extracomment>IDS_SUMMARY_ACCESSORY_LOSSES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trans Manufacturer</source>
        <comment>57520</comment>
        <extracomment>IDS_SUMMARY_TRANS_MANUFACTURER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission</source>
        <comment>57521</comment>
        <extracomment>IDS_SUMMARY_TRANSMISSION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque Converter</source>
        <comment>57578</comment>
        <extracomment>IDS_SUMMARY_TORQUE_CONVERTER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxiliary Transmission</source>
        <comment>57534</comment>
        <extracomment>IDS_SUMMARY_AUXILIARY_TRANSMISSION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Schedule</source>
        <comment>57523</comment>
        <extracomment>IDS_SUMMARY_SHIFT_SCHEDULE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driveline Manufacturer</source>
        <comment>26</comment>
        <extracomment>IDS_SUMMARY_DRIVELINE_MANUFACTURER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driveline Model</source>
        <comment>40</comment>
        <extracomment>IDS_SUMMARY_DRIVELINE_MODEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Axle Manufacturer</source>
        <comment>57524</comment>
        <extracomment>IDS_SUMMARY_AXLE_MANUFACTURER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Axle (Ratio)</source>
        <comment>57525</comment>
        <extracomment>IDS_SUMMARY_DRIVE_AXLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tire Type</source>
        <comment>57526</comment>
        <extracomment>IDS_SUMMARY_TIRE_TYPE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tire Model</source>
        <comment>57527</comment>
        <extracomment>IDS_SUMMARY_TIRE_MODEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tire Size</source>
        <comment>57528</comment>
        <extracomment>IDS_SUMMARY_TIRE_SIZE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>revs/</source>
        <comment>57441</comment>
        <extracomment>IDS_SUMMARY_REVS_PER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENVIRONMENT</source>
        <comment>57591</comment>
        <extracomment>IDS_SUMMARY_ENVIRONMENT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Type</source>
        <comment>57500</comment>
        <extracomment>IDS_SUMMARY_SURFACE_TYPE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUSTOMER</source>
        <comment>32930</comment>
        <extracomment>IDS_SUMMARY_CUSTOMER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration:</source>
        <comment>32927</comment>
        <extracomment>IDS_SUMMARY_CONFIGURATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer:</source>
        <comment>32928</comment>
        <extracomment>IDS_SUMMARY_CUSTOMER_NAME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepared by:</source>
        <comment>32929</comment>
        <extracomment>IDS_SUMMARY_PREPARED_BY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift-in RPM</source>
        <comment>64140</comment>
        <extracomment>IDS_NOTE_SHIFT_IN_RPM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise Speed</source>
        <comment>64141</comment>
        <extracomment>IDS_NOTE_CRUISE_SPEED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Speed Limit</source>
        <comment>64142</comment>
        <extracomment>IDS_NOTE_VEHICLE_SPEED_LIMIT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPM</source>
        <comment>64143</comment>
        <extracomment>IDS_SUMMARY_HEAD_RPM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>64144</comment>
        <extracomment>IDS_SUMMARY_HEAD_SPEED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine</source>
        <comment>64145</comment>
        <extracomment>IDS_SUMMARY_HEAD_ENGINE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <comment>64146</comment>
        <extracomment>IDS_SUMMARY_HEAD_POWER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc.</source>
        <comment>64147</comment>
        <extracomment>IDS_SUMMARY_HEAD_ACCESSORIES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air</source>
        <comment>64148</comment>
        <extracomment>IDS_SUMMARY_HEAD_AIR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance</source>
        <comment>64149</comment>
        <extracomment>IDS_SUMMARY_HEAD_RESISTANCE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll.</source>
        <comment>64150</comment>
        <extracomment>IDS_SUMMARY_HEAD_ROLLING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade-</source>
        <comment>64151</comment>
        <extracomment>IDS_SUMMARY_HEAD_GRADE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ability</source>
        <comment>64152</comment>
        <extracomment>IDS_SUMMARY_HEAD_ABILITY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel</source>
        <comment>64153</comment>
        <extracomment>IDS_SUMMARY_HEAD_FUEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Economy</source>
        <comment>64154</comment>
        <extracomment>IDS_SUMMARY_HEAD_ECONOMY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle Fuel Analysis Table</source>
        <comment>61396</comment>
        <extracomment>IDS_IDLE_FUEL_TABLE_TITLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rated Engine</source>
        <comment>1892</comment>
        <extracomment>IDS_RATED_ENGINE_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise Engine</source>
        <comment>1902</comment>
        <extracomment>IDS_CRUISE_ENGINE_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limited Engine</source>
        <comment>1912</comment>
        <extracomment>IDS_LIMITED_ENGINE_HEADING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Combined Distance of all Routes</source>
        <comment>2377</comment>
        <extracomment>IDS_ROUTE_TOTAL_DISTANCE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Number of Stops</source>
        <comment>2378</comment>
        <extracomment>IDS_ROUTE_TOTAL_STOPS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Idle Time Spent at Stops</source>
        <comment>2379</comment>
        <extracomment>IDS_ROUTE_TOTAL_IDLE_TIME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Number of Speed Zones</source>
        <comment>2380</comment>
        <extracomment>IDS_ROUTE_SPEED_ZONES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Grade</source>
        <comment>2381</comment>
        <extracomment>IDS_ROUTE_MAXIMUM_GRADE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Grade</source>
        <comment>2382</comment>
        <extracomment>IDS_ROUTE_MINIMUM_GRADE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Altitude</source>
        <comment>2383</comment>
        <extracomment>IDS_ROUTE_MAXIMUM_ALTITUDE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Altitude</source>
        <comment>2384</comment>
        <extracomment>IDS_ROUTE_MINIMUM_ALTITUDE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>2402</comment>
        <extracomment>IDS_ELAPSED_TIME_UNIT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requested Vehicle Speed Limit (VSL)</source>
        <comment>2411</comment>
        <extracomment>IDS_ROUTE_REQUESTED_VSL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Speed in Top Gear at Cruising Speed (%.0f %s)</source>
        <comment>2412</comment>
        <extracomment>IDS_ROUTE_RPM_AT_CRUISE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradeability in Top Gear at Cruising Speed (%.0f %s)</source>
        <comment>2414</comment>
        <extracomment>IDS_ROUTE_GRADEABILITY_AT_CRUISE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Speed in Top Gear at Vehicle Speed Limit (%.0f %s)</source>
        <comment>2415</comment>
        <extracomment>IDS_ROUTE_RPM_AT_VSL (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradeability in Top Gear at Vehicle Speed Limit (%.0f, %s)</source>
        <comment>2417</comment>
        <extracomment>IDS_ROUTE_GRADEABILITY_AT_VSL (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stall Gradeability in First Gear</source>
        <comment>2418</comment>
        <extracomment>IDS_ROUTE_STALL_GRADEABILITY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startability Index in First Gear</source>
        <comment>2419</comment>
        <extracomment>IDS_ROUTE_STARTABILITY_INDEX</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant Speed Fuel Economy (%.0f %s)</source>
        <comment>2420</comment>
        <extracomment>IDS_ROUTE_CONSTANT_SPEED_ECONOMY (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route Fuel Economy</source>
        <comment>2424</comment>
        <extracomment>IDS_ROUTE_FUEL_ECONOMY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route DEF Economy</source>
        <comment>2425</comment>
        <extracomment>IDS_ROUTE_DEF_ECONOMY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route Average Speed</source>
        <comment>2427</comment>
        <extracomment>IDS_ROUTE_AVERAGE_SPEED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route Trip Time</source>
        <comment>2428</comment>
        <extracomment>IDS_ROUTE_TRIP_TIME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Gear Shifts</source>
        <comment>2430</comment>
        <extracomment>IDS_ROUTE_GEAR_SHIFTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent Time in Top Gear</source>
        <comment>2432</comment>
        <extracomment>IDS_ROUTE_TOP_GEAR_PERCENT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derovu Exhaust Fluid</source>
        <comment>1</comment>
        <extracomment>IDS_TRIP_DEF</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derovu Exhaust Fluid Economy</source>
        <comment>19</comment>
        <extracomment>IDS_TRIP_DEF_ECONOMY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Distance</source>
        <comment>61354</comment>
        <extracomment>IDS_TRIP_DISTANCE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Time</source>
        <comment>61355</comment>
        <extracomment>IDS_TRIP_TIME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Fuel</source>
        <comment>61356</comment>
        <extracomment>IDS_TRIP_FUEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Economy</source>
        <comment>61357</comment>
        <extracomment>IDS_TRIP_ECONOMY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Fuel Consumption</source>
        <comment>61358</comment>
        <extracomment>IDS_TRIP_FUEL_CONSUMPTION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle Time</source>
        <comment>61359</comment>
        <extracomment>IDS_TRIP_IDLE_TIME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle Percent</source>
        <comment>61360</comment>
        <extracomment>IDS_TRIP_IDLE_PERCENT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle Fuel</source>
        <comment>61361</comment>
        <extracomment>IDS_TRIP_IDLE_FUEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Average Load</source>
        <comment>61362</comment>
        <extracomment>IDS_TRIP_AVERAGE_LOAD</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Average Speed</source>
        <comment>61363</comment>
        <extracomment>IDS_TRIP_AVERAGE_SPEED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driving Time</source>
        <comment>61364</comment>
        <extracomment>IDS_TRIP_DRIVING_TIME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driving Percent</source>
        <comment>61365</comment>
        <extracomment>IDS_TRIP_DRIVING_PERCENT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driving Fuel</source>
        <comment>61366</comment>
        <extracomment>IDS_TRIP_DRIVING_FUEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Gear Time</source>
        <comment>61368</comment>
        <extracomment>IDS_TRIP_TOP_GEAR_TIME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Gear Percent</source>
        <comment>61369</comment>
        <extracomment>IDS_TRIP_TOP_GEAR_PERCENT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Gear Distance</source>
        <comment>61371</comment>
        <extracomment>IDS_TRIP_TOP_GEAR_DISTANCE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Gear - 1 Time</source>
        <comment>61372</comment>
        <extracomment>IDS_TRIP_TOP_MINUS1_TIME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Gear - 1 Percent</source>
        <comment>61373</comment>
        <extracomment>IDS_TRIP_TOP_MINUS1_PERCENT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Gear - 1 Fuel</source>
        <comment>61374</comment>
        <extracomment>IDS_TRIP_TOP_MINUS1_FUEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Gear - 1 Distance</source>
        <comment>61375</comment>
        <extracomment>IDS_TRIP_TOP_MINUS1_DISTANCE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise Time</source>
        <comment>61376</comment>
        <extracomment>IDS_TRIP_CRUISE_TIME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise Distance</source>
        <comment>61377</comment>
        <extracomment>IDS_TRIP_CRUISE_DISTANCE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise Percent</source>
        <comment>61378</comment>
        <extracomment>IDS_TRIP_CRUISE_PERCENT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruise Fuel</source>
        <comment>61379</comment>
        <extracomment>IDS_TRIP_CRUISE_FUEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Gear Cruise Time</source>
        <comment>61380</comment>
        <extracomment>IDS_TRIP_TOP_CRUISE_TIME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Gear Cruise Distance</source>
        <comment>61381</comment>
        <extracomment>IDS_TRIP_TOP_CRUISE_DISTANCE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Gear Cruise Percent</source>
        <comment>61382</comment>
        <extracomment>IDS_TRIP_TOP_CRUISE_PERCENT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Gear Cruise Fuel</source>
        <comment>61383</comment>
        <extracomment>IDS_TRIP_TOP_CRUISE_FUEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total number of shifts</source>
        <comment>61384</comment>
        <extracomment>IDS_TRIP_SHIFTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shifts from Top to (Top - 1)</source>
        <comment>61385</comment>
        <extracomment>IDS_TRIP_TOP_DOWNSHIFTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shifts for (Top -1) to (Top - 2)</source>
        <comment>61386</comment>
        <extracomment>IDS_TRIP_TOP_MINUS1_DOWNSHIFTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Grade</source>
        <comment>61387</comment>
        <extracomment>IDS_TRIP_MINIMUM_GRADE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Grade</source>
        <comment>61388</comment>
        <extracomment>IDS_TRIP_MAXIMUM_GRADE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Altitude</source>
        <comment>61389</comment>
        <extracomment>IDS_TRIP_MINIMUM_ALTITUDE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Altitude</source>
        <comment>61390</comment>
        <extracomment>IDS_TRIP_MAXIMUM_ALTITUDE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driving Fuel Economy</source>
        <comment>61391</comment>
        <extracomment>IDS_TRIP_DRIVING_ECONOMY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Gear Fuel</source>
        <comment>61392</comment>
        <extracomment>IDS_TRIP_TOP_GEAR_FUEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating Year</source>
        <comment>61399</comment>
        <extracomment>IDS_RATING_YEAR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Regenerations</source>
        <comment>61488</comment>
        <extracomment>IDS_REGEN_COUNT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel used for Regeneration</source>
        <comment>61489</comment>
        <extracomment>IDS_REGEN_FUEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Time in Regeneration</source>
        <comment>61490</comment>
        <extracomment>IDS_REGEN_TIME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mile Trigger</source>
        <comment>61491</comment>
        <extracomment>IDS_REGEN_MILE_TRIGGER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Trigger</source>
        <comment>61492</comment>
        <extracomment>IDS_REGEN_FUEL_TRIGGER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Trigger</source>
        <comment>61493</comment>
        <extracomment>IDS_REGEN_TIME_TRIGGER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Power</source>
        <comment>64320</comment>
        <extracomment>IDS_FUEL_TABLE_ENGINE_POWER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Rate</source>
        <comment>64321</comment>
        <extracomment>IDS_FUEL_TABLE_FUEL_RATE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <comment>64322</comment>
        <extracomment>IDS_FUEL_MAP_HEAD_POWER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque</source>
        <comment>64323</comment>
        <extracomment>IDS_FUEL_MAP_HEAD_TORQUE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel</source>
        <comment>64324</comment>
        <extracomment>IDS_FUEL_MAP_HEAD_FUEL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Name:</source>
        <comment>2830</comment>
        <extracomment>IDS_WS_CUSTOMER_NAME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Name:</source>
        <comment>2831</comment>
        <extracomment>IDS_WS_COMPANY_NAME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <comment>2832</comment>
        <extracomment>IDS_WS_ADDRESS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City Zip State:</source>
        <comment>2833</comment>
        <extracomment>IDS_WS_CITY_ZIP_STATE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <comment>2834</comment>
        <extracomment>IDS_WS_TITLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <comment>2835</comment>
        <extracomment>IDS_WS_DATE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone:</source>
        <comment>2836</comment>
        <extracomment>IDS_WS_PHONE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax:</source>
        <comment>2837</comment>
        <extracomment>IDS_WS_FAX</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <comment>2838</comment>
        <extracomment>IDS_WS_VEHICLE_TYPE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Preferences</source>
        <comment>2842</comment>
        <extracomment>IDS_WS_CUSTOMER_PREFERENCES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Economy:</source>
        <comment>2846</comment>
        <extracomment>IDS_WS_FUEL_ECONOMY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance:</source>
        <comment>2847</comment>
        <extracomment>IDS_WS_PERFORMANCE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance &amp; Fuel Economy:</source>
        <comment>2848</comment>
        <extracomment>IDS_WS_PERFORMANCE_AND_ECONOMY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Speed:</source>
        <comment>2849</comment>
        <extracomment>IDS_WS_VEHICLE_SPEED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Configuration</source>
        <comment>2851</comment>
        <extracomment>IDS_WS_VEHICLE_CONFIGURATION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <comment>2855</comment>
        <extracomment>IDS_WS_HEIGHT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <comment>2857</comment>
        <extracomment>IDS_WS_WIDTH</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of Trailers:</source>
        <comment>2859</comment>
        <extracomment>IDS_WS_TRAILERS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight (GVW):</source>
        <comment>2861</comment>
        <extracomment>IDS_WS_WEIGHT_GVW</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth Sides:</source>
        <comment>2863</comment>
        <extracomment>IDS_WS_SMOOTH_SIDES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Aerodynamics:</source>
        <comment>2865</comment>
        <extracomment>IDS_WS_NO_AERODYNAMICS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ribbed Sides:</source>
        <comment>2867</comment>
        <extracomment>IDS_WS_RIBBED_SIDES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roof Deflector:</source>
        <comment>2869</comment>
        <extracomment>IDS_WS_ROOF_DEFLECTOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Aero Pack:</source>
        <comment>2874</comment>
        <extracomment>IDS_WS_FULL_AERO_PACK</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed Top:</source>
        <comment>2876</comment>
        <extracomment>IDS_WS_CLOSED_TOP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Top:</source>
        <comment>2881</comment>
        <extracomment>IDS_WS_OPEN_TOP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Load:</source>
        <comment>2883</comment>
        <extracomment>IDS_WS_FULL_LOAD</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Load:</source>
        <comment>2888</comment>
        <extracomment>IDS_WS_EMPTY_LOAD</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tires</source>
        <comment>2890</comment>
        <extracomment>IDS_WS_TIRES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>2894</comment>
        <extracomment>IDS_WS_TIRE_SIZE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revs:</source>
        <comment>2895</comment>
        <extracomment>IDS_WS_TIRE_REVS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Profile Radial:</source>
        <comment>2896</comment>
        <extracomment>IDS_WS_LOW_PROFILE_RADIAL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conventional Radial:</source>
        <comment>2897</comment>
        <extracomment>IDS_WS_CONVENTIONAL_RADIAL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Efficient Radial:</source>
        <comment>2898</comment>
        <extracomment>IDS_WS_FUEL_EFFICIENT_RADIAL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide Base Singles:</source>
        <comment>2899</comment>
        <extracomment>IDS_WS_WIDE_BASE_SINGLES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bias Ply:</source>
        <comment>2900</comment>
        <extracomment>IDS_WS_BIAS_PLY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Family Preferences</source>
        <comment>2901</comment>
        <extracomment>IDS_WS_ENGINE_FAMILY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelmar 60:</source>
        <comment>2905</comment>
        <extracomment>IDS_WS_KELMAR_60</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America:</source>
        <comment>2907</comment>
        <extracomment>IDS_WS_NORTH_AMERICA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelmar 55:</source>
        <comment>2911</comment>
        <extracomment>IDS_WS_KELMAR_55</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euro II:</source>
        <comment>2913</comment>
        <extracomment>IDS_WS_EURO_II</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rated Speed:</source>
        <comment>2915</comment>
        <extracomment>IDS_WS_RATED_SPEED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelmar 50:</source>
        <comment>2917</comment>
        <extracomment>IDS_WS_KELMAR_50</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia:</source>
        <comment>2919</comment>
        <extracomment>IDS_WS_AUSTRALIA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8W-40QB:</source>
        <comment>2923</comment>
        <extracomment>IDS_WS_8W_40QB</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique:</source>
        <comment>2925</comment>
        <extracomment>IDS_WS_UNIQUE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6W-40QB:</source>
        <comment>2930</comment>
        <extracomment>IDS_WS_6W_40QB</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KORA II-III Upgrade</source>
        <comment>2932</comment>
        <extracomment>IDS_WS_KORA_UPGRADE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Droop:</source>
        <comment>2934</comment>
        <extracomment>IDS_WS_DROOP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission</source>
        <comment>2936</comment>
        <extracomment>IDS_WS_TRANSMISSION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of Speeds:</source>
        <comment>2940</comment>
        <extracomment>IDS_WS_SPEEDS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allison:</source>
        <comment>2942</comment>
        <extracomment>IDS_WS_ALLISON</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuller:</source>
        <comment>2943</comment>
        <extracomment>IDS_WS_FULLER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meritor:</source>
        <comment>2944</comment>
        <extracomment>IDS_WS_MERITOR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rockwell:</source>
        <comment>2945</comment>
        <extracomment>IDS_WS_ROCKWELL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spicer:</source>
        <comment>2946</comment>
        <extracomment>IDS_WS_SPICER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volvo:</source>
        <comment>2947</comment>
        <extracomment>IDS_WS_VOLVO</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Shifting:</source>
        <comment>2948</comment>
        <extracomment>IDS_WS_STANDARD_SHIFTING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressive Shifting:</source>
        <comment>2949</comment>
        <extracomment>IDS_WS_PROGRESSIVE_SHIFTING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KORA III Prog. Shifting:</source>
        <comment>2950</comment>
        <extracomment>IDS_WS_KORA_PROGRESSIVE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessories</source>
        <comment>2951</comment>
        <extracomment>IDS_WS_ACCESSORIES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off Clutch Fan:</source>
        <comment>2955</comment>
        <extracomment>IDS_WS_CLUTCH_FAN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Fan:</source>
        <comment>2957</comment>
        <extracomment>IDS_WS_FIXED_FAN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viscous Fan:</source>
        <comment>2959</comment>
        <extracomment>IDS_WS_VISCOUS_FAN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User-Entered:</source>
        <comment>2961</comment>
        <extracomment>IDS_WS_USER_ENTERED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air Conditioning:</source>
        <comment>2963</comment>
        <extracomment>IDS_WS_AIR_CONDITIONING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear Axle</source>
        <comment>2965</comment>
        <extracomment>IDS_WS_REAR_AXLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single:</source>
        <comment>2969</comment>
        <extracomment>IDS_WS_SINGLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tandem:</source>
        <comment>2970</comment>
        <extracomment>IDS_WS_TANDEM</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eaton:</source>
        <comment>2971</comment>
        <extracomment>IDS_WS_EATON</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Speed</source>
        <comment>2975</comment>
        <extracomment>IDS_WS_SINGLE_SPEED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Speed:</source>
        <comment>2976</comment>
        <extracomment>IDS_WS_TWO_SPEED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio(s):</source>
        <comment>2977</comment>
        <extracomment>IDS_WS_RATIOS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Road Surface</source>
        <comment>2978</comment>
        <extracomment>IDS_WS_ROAD_SURFACE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terrain</source>
        <comment>2982</comment>
        <extracomment>IDS_WS_TERRAIN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance Reports</source>
        <comment>2986</comment>
        <extracomment>IDS_WS_PERFORMANCE_REPORTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation Reports</source>
        <comment>2990</comment>
        <extracomment>IDS_WS_SIMULATION_REPORTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typical Routes and Additional Information</source>
        <comment>2994</comment>
        <extracomment>IDS_WS_NOTES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Reports</source>
        <comment>57588</comment>
        <extracomment>IDS_WS_ALL_REPORTS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Trip - Outbound weight %.0f %s, Return weight %.0f %s</source>
        <comment>2394</comment>
        <extracomment>IDS_ROUND_TRIP_WEIGHTS (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Way Trip - Outbound weight %.0f %s</source>
        <comment>2395</comment>
        <extracomment>IDS_ONE_WAY_TRIP_WEIGHT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: %s in this run, %s in the table</source>
        <comment>64210</comment>
        <extracomment>IDS_TRIP_DIFFERENCE_LINE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route</source>
        <comment>64211</comment>
        <extracomment>IDS_TRIP_DIFF_ROUTE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip</source>
        <comment>64212</comment>
        <extracomment>IDS_TRIP_DIFF_KIND</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round trip</source>
        <comment>64213</comment>
        <extracomment>IDS_TRIP_DIFF_KIND_ROUND_TRIP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one way</source>
        <comment>64214</comment>
        <extracomment>IDS_TRIP_DIFF_KIND_ONE_WAY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>64215</comment>
        <extracomment>IDS_TRIP_DIFF_DISTANCE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops on the trip</source>
        <comment>64216</comment>
        <extracomment>IDS_TRIP_DIFF_STOPS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle time on the route</source>
        <comment>64217</comment>
        <extracomment>IDS_TRIP_DIFF_IDLE_TIME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface class</source>
        <comment>64218</comment>
        <extracomment>IDS_TRIP_DIFF_SURFACE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest point</source>
        <comment>64219</comment>
        <extracomment>IDS_TRIP_DIFF_HIGHEST_POINT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest point</source>
        <comment>64220</comment>
        <extracomment>IDS_TRIP_DIFF_LOWEST_POINT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error encountered while loading route!  Leg ID %d not found.</source>
        <comment>63010</comment>
        <extracomment>IDS_LEG_ID_NOT_FOUND (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error encountered while loading route!  Leg file %s not found.</source>
        <comment>63011</comment>
        <extracomment>IDS_LEG_FILE_NOT_FOUND (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error encountered while loading route!  Leg altitudes do not line up.  This may affect the accuracy of simulation results.</source>
        <comment>63012</comment>
        <extracomment>IDS_LEG_ALTITUDES_DISAGREE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error encountered while loading route!  Leg file %s is refused: %s.</source>
        <comment>63013</comment>
        <extracomment>IDS_LEG_FILE_REFUSED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route Simulation (%.0f%% Complete)</source>
        <comment>2348</comment>
        <extracomment>IDS_PERCENT_COMPLETE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Simulation will be terminated
</source>
        <comment>2349</comment>
        <extracomment>IDS_TERMINATE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: there is an error in the simulation</source>
        <comment>63020</comment>
        <extracomment>IDS_RUN_ERROR</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: this vehicle has stalled</source>
        <comment>63021</comment>
        <extracomment>IDS_RUN_STALLED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vehicle has completed the route successfully</source>
        <comment>63022</comment>
        <extracomment>IDS_RUN_FINISHED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Simulation Error!</source>
        <comment>63023</comment>
        <extracomment>IDS_RUN_UNKNOWN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route simulation is not available for manual transmissions yet.</source>
        <comment>63024</comment>
        <extracomment>IDS_RUN_MANUAL_NOT_AVAILABLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Idle </source>
        <comment>22</comment>
        <extracomment>IDS_TRIP_IDLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle Time</source>
        <comment>1946</comment>
        <extracomment>IDS_IDLE_TIME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <comment>1950</comment>
        <extracomment>IDS_AVERAGE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <comment>1958</comment>
        <extracomment>IDS_IDLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driving</source>
        <comment>1961</comment>
        <extracomment>IDS_DRIVING</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <comment>1965</comment>
        <extracomment>IDS_BAND_TOTAL</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent of Trip</source>
        <comment>1968</comment>
        <extracomment>IDS_PERCENT_OF_TRIP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time at Idle</source>
        <comment>1969</comment>
        <extracomment>IDS_TIME_AT_IDLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Consumption (%s)</source>
        <comment>1972</comment>
        <extracomment>IDS_FUEL_CONSUMPTION (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <comment>2067</comment>
        <extracomment>IDS_PERCENT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Load Range</source>
        <comment>2194</comment>
        <extracomment>IDS_ENGINE_LOAD_RANGE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time, seconds</source>
        <comment>57444</comment>
        <extracomment>IDS_TIME_SECONDS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Speed Range, mph</source>
        <comment>61393</comment>
        <extracomment>IDS_SPEED_RANGE_MPH</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regen</source>
        <comment>61494</comment>
        <extracomment>IDS_REGEN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Speed Range, km/h</source>
        <comment>63150</comment>
        <extracomment>IDS_SPEED_RANGE_KMH</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Could not allocate memory for load profile statistics object.</source>
        <comment>63250</comment>
        <extracomment>IDS_DYNO_NO_STATS_MEMORY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Could not open load profile file for input.</source>
        <comment>63251</comment>
        <extracomment>IDS_DYNO_CANNOT_OPEN_PROFILE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Improper Load Profile file format. Line </source>
        <comment>63252</comment>
        <extracomment>IDS_DYNO_IMPROPER_FORMAT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Could not allocate memory for load profile item object.</source>
        <comment>63253</comment>
        <extracomment>IDS_DYNO_NO_ITEM_MEMORY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Failed to load the entire Load Profile.</source>
        <comment>63254</comment>
        <extracomment>IDS_DYNO_INCOMPLETE_PROFILE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Bad Load Profile Entry. First data item must have a time value of 0.</source>
        <comment>63255</comment>
        <extracomment>IDS_DYNO_FIRST_TIME_NOT_ZERO</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Bad Load Profile Entry. Time value for entry #%d is invalid.</source>
        <comment>63256</comment>
        <extracomment>IDS_DYNO_TIME_INVALID (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Could not allocate memory for engine object.</source>
        <comment>63257</comment>
        <extracomment>IDS_DYNO_NO_ENGINE_MEMORY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Could not retrieve engine information from the database.</source>
        <comment>63258</comment>
        <extracomment>IDS_DYNO_ENGINE_NOT_FOUND</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Could not allocate memory for engine results object.</source>
        <comment>63259</comment>
        <extracomment>IDS_DYNO_NO_RESULTS_MEMORY</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Engine has no fuel map.</source>
        <comment>63260</comment>
        <extracomment>IDS_DYNO_NO_FUEL_MAP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Load Profile exceeds maximum RPM rating of engine.</source>
        <comment>63261</comment>
        <extracomment>IDS_DYNO_RPM_TOO_HIGH</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create log file.</source>
        <comment>63262</comment>
        <extracomment>IDS_DYNO_CANNOT_CREATE_LOG</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Load Profile values are out of range for this engine.</source>
        <comment>63263</comment>
        <extracomment>IDS_DYNO_VALUES_OUT_OF_RANGE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route simulation is not available for a transmission without forward gears.</source>
        <comment>63100</comment>
        <extracomment>IDS_RUN_NOT_AVAILABLE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This route was defined by QVR and cannot be deleted.

&apos;%s&apos;</source>
        <comment>63030</comment>
        <extracomment>IDS_ROUTE_BUILT_IN (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this route?

&apos;%s&apos;</source>
        <comment>63031</comment>
        <extracomment>IDS_ROUTE_DELETE_QUESTION (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Route</source>
        <comment>63032</comment>
        <extracomment>IDS_ROUTE_DELETE_CAPTION</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The route &apos;%s&apos; was not deleted: %s</source>
        <comment>63033</comment>
        <extracomment>IDS_ROUTE_NOT_DELETED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The route &apos;%s&apos; was not saved: %s</source>
        <comment>63034</comment>
        <extracomment>IDS_ROUTE_NOT_SAVED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the route files could not be written</source>
        <comment>63035</comment>
        <extracomment>IDS_ROUTE_FILES_NOT_WRITTEN</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test script %s could not be opened.</source>
        <comment>63040</comment>
        <extracomment>IDS_TEST_SCRIPT_NOT_OPENED (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results file %s could not be written.</source>
        <comment>63041</comment>
        <extracomment>IDS_TEST_RESULTS_NOT_WRITTEN (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <comment>63042</comment>
        <extracomment>IDS_TRIP_ENTER_INTEGER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <comment>63043</comment>
        <extracomment>IDS_TRIP_ENTER_NUMBER</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between %s and %s.</source>
        <comment>63044</comment>
        <extracomment>IDS_TRIP_INTEGER_RANGE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number between %s and %s.</source>
        <comment>63045</comment>
        <extracomment>IDS_TRIP_NUMBER_RANGE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only 4 engines can be selected for a run.</source>
        <comment>63264</comment>
        <extracomment>IDS_DYNO_FOUR_ENGINES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This engine is already in the list.</source>
        <comment>63265</comment>
        <extracomment>IDS_DYNO_ENGINE_LISTED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: No engines have been selected! Aborting dynamometer run.</source>
        <comment>63266</comment>
        <extracomment>IDS_DYNO_NO_ENGINES</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: The load profile filename is not valid!  Please enter a new filename.</source>
        <comment>63267</comment>
        <extracomment>IDS_DYNO_BAD_PROFILE_NAME</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Dynamometer failed when adding engine!  The engine will not be run.</source>
        <comment>63268</comment>
        <extracomment>IDS_DYNO_ADD_ENGINE_FAILED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engine data holds no engine rating to choose.</source>
        <comment>63560</comment>
        <extracomment>IDS_DYNO_NO_RATINGS</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %s?</source>
        <comment>61699</comment>
        <extracomment>IDS_ASK_TO_SAVE (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create an empty document.</source>
        <comment>61700</comment>
        <extracomment>IDS_FAILED_TO_CREATE_DOC</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command could not be carried out.</source>
        <comment>61705</comment>
        <extracomment>IDS_COMMAND_FAILURE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>63350</comment>
        <extracomment>IDS_UNTITLED</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for another program to let go of
%s

Another program holds this lock: another Torvane of yours while it saves the same records, or a program of another user that opened the file. If it never lets go, remove the lock file, and Torvane makes it anew:
rm %s

%s</source>
        <comment>61701</comment>
        <extracomment>IDS_LOCK_WAIT_TEXT (a printf format: keep each %-conversion as written and in its order; write a percent sign as %%)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you stop waiting, your change is not saved.</source>
        <comment>61703</comment>
        <extracomment>IDS_LOCK_WAIT_SAVE_STOP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you stop waiting, Torvane reads your records without the lock and writes nothing to them.</source>
        <comment>61704</comment>
        <extracomment>IDS_LOCK_WAIT_READ_STOP</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <comment>61702</comment>
        <extracomment>IDS_LOCK_WAIT_STOP</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TiresDialog</name>
    <message>
        <source>Tires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransDialog</name>
    <message>
        <source>Transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ma&amp;nufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gears:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;odel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Transmission does not meet the application approval)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;uxiliary Transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Au&amp;xiliary Ratios...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Shift Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Max. Engine RPMs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Torque Converter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User-Entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modi&amp;fy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewTitle</name>
    <message>
        <source>Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradeability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant Speed Fuel Economy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Power Comparison Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance vs Speed and Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Used in Load/RPM Bands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Used in Load/RPM Bands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle Fuel Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance Comparison Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Power Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Torque Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Performance Comparison Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Economy Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradeability Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating Range Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Schedule Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startability table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Power Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel In Load Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time In Load Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time In Speed/RPM Bands Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear Shift Summary Table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowHelpers</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
