// The HART engineering-unit codes. Each entry's text is the unit's symbol and
// its help the unit's long name; unit variables borrow the symbols by code.
// The entries are grouped by the quantity they measure, not sorted by code.
#include "codetables/closing_entries.h"
#include "codetables/code_table.h"
#include "codetables/tables.h"
#include "frame/builders.h"

namespace pelmora {
namespace {

// One entry a line, texts whole: borrowers receive them letter for letter.
// clang-format off
constexpr EnumEntry units_code_table[] = {
    // Temperature
    entry(32, u"degC|fr|°C|de|°C|kt|.b.degC.e.", u"Degrees Celsius|fr|Degrés Celsius|de|Grad Celsius|kt|.b.Deg .e.serusiusu"),
    entry(33, u"degF|fr|°F|de|°F|kt|.b.degF.e.", u"Degrees Fahrenheit|fr|Degrés Fahrenheit|de|Grad Fahrenheit|kt|.b.Deg .e.fwa-rennhaito"),
    entry(34, u"degR|fr|°R|de|°R|kt|.b.degR.e.", u"Degrees Rankine|fr|Degrés Rankine|de|Grad Rankine|kt|.b.Deg .e.rannkinn"),
    entry(35, u"Kelvin|de|Kelvin|kt|.b.Kelvin.e.", u"Degrees Kelvin|fr|Degrés Kelvin|de|Kelvin|kt|.b.Deg .e.kerubinn"),
    // Pressure
    entry(1, u"inH2O|fr|inH20|kt|.b.inH2O.e.", u"Inches of Water at 68 Degrees Fahrenheit|fr|Pouces d'eau à 20°C (68°F)|de|Inch Wassersäule bei 20°C (68°F)|kt|innti suityuu .b.at 68 deg .e.fwa-rennhaito"),
    entry(2, u"inHg|fr|inHg|kt|.b.inHg.e.", u"Inches of Mercury at 0 Degrees Celsius|fr|Pouces de mercure à 0°C|de|Inch Quecksilbersäule bei 0°C|kt|innti suiginntyuu .b.at 0 deg .e.serusiusu"),
    entry(3, u"ftH2O|kt|.b.ftH2O.e.", u"Feet of Water at 68 Degrees Fahrenheit|fr|Pieds d'eau à 20°C (68°F)|de|Fuß Wassersäule bei 20°C (68°F)|kt|fwi-to suityuu .b.at 68 deg .e.fwa-rennhaito"),
    entry(4, u"mmH2O|kt|.b.mmH2O.e.", u"Millimeters of Water at 68 Degrees Fahrenheit|fr|Millimètres d'eau à 20°C (68°F)|de|Millimeter Wassersäule bei 20°C (68°F)|kt|miri me-toru suityuu .b.at 68 deg .e.fwa-rennhaito"),
    entry(5, u"mmHg|kt|.b.mmHg.e.", u"Millimeters of Mercury at 0 Degrees Celsius|fr|Millimètres de mercure à 0°C|de|Millimeter Quecksilbersäule bei 0°C|kt|miri me-toru suiginntyuu .b.at 0 deg .e.serusiusu"),
    entry(6, u"psi|kt|.b.psi.e.", u"Pounds per Square Inch|fr|Livres par pouce carré|de|Pfund pro Quadratinch|kt|ponndo pa- heihou innti"),
    entry(7, u"bar|kt|.b.bar.e.", u"Bars|fr|Bars|de|Bar|kt|ba-ru"),
    entry(8, u"mbar|kt|.b.mbar.e.", u"Millibars|fr|Millibars|de|Millibar|kt|miriba-ru"),
    entry(9, u"g/Sqcm|fr|g/cm2|de|g/cm2|kt|.b.g/cm2.e.", u"Grams per Square Centimeter|fr|Grammes par centimètre carré|de|Gramm pro Quadratzentimeter|kt|guramu pa- heihou sennti me-toru"),
    entry(10, u"kg/Sqcm|fr|kg/cm2|de|kg/cm2|kt|.b.kg/cm2.e.", u"Kilograms per Square Centimeter|fr|Kilogrammes par centimètre carré|de|Kilogramm pro Quadratzentimeter|kt|kiroguramu pa- heihou sennti me-toru"),
    entry(11, u"Pa|de|Pa|kt|.b.Pa.e.", u"Pascals|fr|Pascals|de|Pascal|kt|pasukaru"),
    entry(12, u"kPa|fr|kPa|de|kPa|kt|.b.kPa.e.", u"Kilopascals|fr|Kilopascals|de|Kilopascal|kt|kiropasukaru"),
    entry(13, u"torr|de|Torr|kt|.b.torr.e.", u"Torr|fr|Torr|de|Torr|kt|toru"),
    entry(14, u"atm|de|atm|kt|.b.atm.e.", u"Atmospheres|fr|Atmosphères|de|Atmosphären|kt|kiatu"),
    entry(145, u"inH2O @60DegF", u"Inches of Water at 60 Degrees Fahrenheit"),
    entry(237, u"MPa|kt|.b.MPa.e.", u"Megapascals|fr|Mégapascals|de|Megapascal|kt|megapasukaru"),
    entry(238, u"inH2O @4DegC|fr|inH20 (4°C)|de|inH2O (4°C)|kt|.b.inH2O @4DegC.e.", u"Inches of Water at 4 Degrees Celsius|fr|Pouces d'eau à 4°C|de|Inch Wassersäule bei 4°C|kt|innti suityuu .b.at 4 deg .e.serusiusu"),
    entry(239, u"mmH2O @4DegC|fr|mmH20 (4°C)|de|mmH2O (4°C)|kt|.b.mmH2O @4DegC.e.", u"Millimeters of Water at 4 Degrees Celsius|fr|Millimètres d'eau à 4°C|de|Millimeter Wassersäule bei 4°C|kt|miri me-toru suityuu .b.at 4 deg .e.serusiusu"),
    // Volumetric flow
    entry(15, u"Cuft/min|fr|ft3/min|de|ft3/min|kt|.b.ft3/min.e.", u"Cubic Feet per Minute|fr|Pieds cubes par minute|de|Kubikfuß pro Minute|kt|kyu-biltuku fwi-to pa- miniltuto"),
    entry(16, u"gal/min|de|Gal/min|kt|.b.gal/min.e.", u"Gallons per Minute|fr|Gallons par minute|de|Gallonen pro Minute|kt|garonn pa- miniltuto"),
    entry(17, u"L/min|fr|l/min|de|l/min|kt|.b.L/min.e.", u"Liters per Minute|fr|Litres par minute|de|Liter pro Minute|kt|riltutoru pa- miniltuto"),
    entry(18, u"Impgal/min|fr|ImpGal/min|de|ImpGal/min|kt|.b.Impgal/min.e.", u"Imperial Gallons per Minute|fr|Gallons impériaux par minute|de|Imperial Gallonen pro Minute|kt|innperiaru garonn pa- miniltuto"),
    entry(19, u"Cum/h|fr|m3/h|de|m3/h|kt|.b.m3/h.e.", u"Cubic Meters per Hour|fr|Mètres cubes par heure|de|Kubikmeter pro Stunde|kt|kyu-biltuku me-ta- pa- awa-"),
    entry(22, u"gal/s|de|Gal/s|kt|.b.gal/s.e.", u"Gallons per Second|fr|Gallons par seconde|de|Gallonen pro Sekunde|kt|garonn pa- sekonndo"),
    entry(23, u"MMgal/d|fr|MGal/jour|de|MGal/Tag|kt|.b.MMgal/d.e.", u"Million Gallons per Day|fr|Millions de gallons par jour|de|Millionen Gallonen pro Tag|kt|hyakumann garonn pa- dei"),
    entry(24, u"L/s|fr|l/s|de|l/s|kt|.b.L/s.e.", u"Liters per Second|fr|Litres par seconde|de|Liter pro Sekunde|kt|riltutoru pa- sekonndo"),
    entry(25, u"ML/d|fr|Ml/jour|de|Ml/Tag|kt|.b.ML/d.e.", u"Million Liters per Day|fr|Millions de litres par jour|de|Millionen Liter pro Tag|kt|hyakumann riltutoru pa- dei"),
    entry(26, u"Cuft/s|fr|ft3/s|de|ft3/s|kt|.b.ft3/s.e.", u"Cubic Feet per Second|fr|Pieds cubes par seconde|de|Kubikfuß pro Sekunde|kt|kyu-biltuku fwi-to pa- sekonndo"),
    entry(27, u"Cuft/d|fr|ft3/jour|de|ft3/Tag|kt|.b.ft3/d.e.", u"Cubic Feet per Day|fr|Pieds cubes par jour|de|Kubikfuß pro Tag|kt|kyu-biltuku fwi-to pa- dei"),
    entry(28, u"Cum/s|fr|m3/s|de|m3/s|kt|.b.m3/s.e.", u"Cubic Meters per Second|fr|Mètres cubes par seconde|de|Kubikmeter pro Sekunde|kt|kyu-biltuku me-ta- pa- sekonndo"),
    entry(29, u"Cum/d|fr|m3/jour|de|m3/Tag|kt|.b.m3/d.e.", u"Cubic Meters per Day|fr|Mètres cubes par jour|de|Kubikmeter pro Tag|kt|kyu-biltuku me-ta- pa- dei"),
    entry(30, u"Impgal/h|fr|ImpGal/h|de|ImpGal/h|kt|.b.Impgal/h.e.", u"Imperial Gallons per Hour|fr|Gallons impériaux par heure|de|Imperial Gallonen pro Stunde|kt|innperiaru garonn pa- awa-"),
    entry(31, u"Impgal/d|fr|ImpGal/jour|de|ImpGal/Tag|kt|.b.Impgal/d.e.", u"Imperial Gallons per Day|fr|Gallons impériaux par jour|de|Imperial Gallonen pro Tag|kt|innperiaru garonn pa- dei"),
    entry(121, u"NmlCum/h|fr|m3n/h|de|Nm3/h|kt|.b.Nml m3/h.e.", u"Normal cubic meters (at 273.15 degrees Kelvin, 101.325 kilopascals) per hour.|fr|Mètres cubes normaux (273,15 °K, 101,325 kPa) par heure.|de|Normkubikmeter (bei 273,15 Kelvin, 101,325 Kilopascal) pro Stunde.|kt|no-maru kyu-biltuku me-ta- (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru) pa- awa-."),
    entry(122, u"NmlL/h|fr|ln/h|de|Nl/h|kt|.b.Nml L/h.e.", u"Normal liters (at 273.15 degrees Kelvin, 101.325 kilopascals) per hour.|fr|Litres normaux (273,15 °K, 101,325 kPa) par heure.|de|Normliter (bei 273,15 Kelvin, 101,325 Kilopascal) pro Stunde.|kt|no-maru riltutoru (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru) pa- awa-."),
    entry(123, u"StdCuft/min|fr|ft3std/min|de|Std.ft3/min|kt|.b.Std ft3/min.e.", u"Standard cubic feet (at 60 degrees Fahrenheit, 14.696 pounds per square inch) per minute.|fr|Pieds cubes standard (60 °F, 14,696 psi) par minute.|de|Standardkubikfuß (bei 60 °F, 14,696 psi) pro Minute.|kt|sutannda-do kyu-biltuku fwi-to (.b.at 60 deg .e.fwa-rennhaito, 14.696 .b.psi.e.) pa- miniltuto."),
    entry(130, u"Cuft/h|fr|ft3/h|de|ft3/h|kt|.b.ft3/h.e.", u"Cubic Feet per Hour|fr|Pieds cubes par heure|de|Kubikfuß pro Stunde|kt|kyu-biltuku fwi-to pa- awa-"),
    entry(131, u"Cum/min|fr|m3/min|de|m3/min|kt|.b.m3/min.e.", u"Cubic Meters per Minute|fr|Mètres cubes par minute|de|Kubikmeter pro Minute|kt|kyu-biltuku me-ta- pa- miniltuto"),
    entry(132, u"bbl/s|kt|.b.bbl/s.e.", u"Barrels per Second|fr|Barils par seconde|de|Barrel pro Sekunde|kt|bareru pa- sekonndo"),
    entry(133, u"bbl/min|kt|.b.bbl/min.e.", u"Barrels per Minute|fr|Barils par minute|de|Barrel pro Minute|kt|bareru pa- miniltuto"),
    entry(134, u"bbl/h|kt|.b.bbl/h.e.", u"Barrels per Hour|fr|Barils par heure|de|Barrel pro Stunde|kt|bareru pa- awa-"),
    entry(135, u"bbl/d|fr|bbl/jour|de|bbl/Tag|kt|.b.bbl/d.e.", u"Barrels per Day|fr|Barils par jour|de|Barrel pro Tag|kt|bareru pa- dei"),
    entry(136, u"gal/h|de|Gal/h|kt|.b.gal/h.e.", u"Gallons per Hour|fr|Gallons par heure|de|Gallonen pro Stunde|kt|garonn pa- awa-"),
    entry(137, u"Impgal/s|fr|ImpGal/s|de|ImpGal/s|kt|.b.Impgal/s.e.", u"Imperial Gallons per Second|fr|Gallons impériaux par seconde|de|Imperial Gallonen pro Sekunde|kt|innperiaru garonn pa- sekonndo"),
    entry(138, u"L/h|fr|l/h|de|l/h|kt|.b.L/h.e.", u"Liters per Hour|fr|Litres par heure|de|Liter pro Stunde|kt|riltutoru pa- awa-"),
    entry(235, u"gal/d|fr|gal/jour|de|Gal/Tag|kt|.b.gal/d.e.", u"Gallons per Day|fr|Gallons par jour|de|Gallonen pro Tag|kt|garonn pa- dei"),
    // Velocity
    entry(20, u"ft/s|de|ft/s|kt|.b.ft/s.e.", u"Feet per Second|fr|Pieds par seconde|de|Fuß pro Sekunde|kt|fwi-to pa- sekonndo"),
    entry(21, u"m/s|de|m/s|kt|.b.m/s.e.", u"Meters per Second|fr|Mètres par seconde|de|Meter pro Sekunde|kt|me-toru pa- sekonndo"),
    entry(114, u"in/s", u"Inches per Second|fr|Pouces par seconde|de|Inch pro Sekunde"),
    entry(115, u"in/min", u"Inches per Minute|fr|Pouces par minute|de|Inch pro Minute"),
    entry(116, u"ft/min", u"Feet per Minute|fr|Pieds par minute|de|Fuß pro Minute"),
    entry(120, u"m/h|de|m/h|kt|.b.m/h.e.", u"Meters per Hour|fr|Mètres par heure|de|Meter pro Stunde|kt|me-toru pa- awa-"),
    // Volume
    entry(40, u"gal|de|Gal|kt|.b.gal.e.", u"Gallons|fr|Gallons|de|Gallonen|kt|garonn"),
    entry(41, u"L|fr|l|de|l|kt|.b.L.e.", u"Liters|fr|Litres|de|Liter|kt|riltutoru"),
    entry(42, u"Impgal|fr|ImpGal|de|ImpGal|kt|.b.Impgal.e.", u"Imperial Gallons|fr|Gallons impériaux|de|Imperial Gallonen|kt|innperiaru garonn"),
    entry(43, u"Cum|fr|m3|de|m3|kt|.b.m3.e.", u"Cubic Meters|fr|Mètres cubes|de|Kubikmeter|kt|kyu-biltuku me-ta-"),
    entry(46, u"bbl|fr|baril|kt|.b.bbl.e.", u"Barrels|fr|Barils|de|Barrel|kt|bareru"),
    entry(110, u"bush|fr|boisseau|kt|.b.bush.e.", u"Bushels|fr|Boisseaux|de|Scheffel|kt|bultusyeru"),
    entry(111, u"Cuyd|fr|yd3|de|yd3|kt|.b.yd3.e.", u"Cubic Yards|fr|Yards cubes|de|Kubikyard|kt|kyu-biltuku ya-do"),
    entry(112, u"Cuft|fr|ft3|de|ft3|kt|.b.ft3.e.", u"Cubic Feet|fr|Pieds cubes|de|Kubikfuß|kt|kyu-biltuku fwi-to"),
    entry(113, u"Cuin|fr|in3|de|in3|kt|.b.in3.e.", u"Cubic Inches|fr|Pouces cubes|de|Kubikinch|kt|kyu-biltuku innti"),
    entry(124, u"bbl(liq)|fr|bbl(liq)|de|bbl(fl.)|kt|.b.bbl(liq).e.", u"Liquid barrel.|fr|Baril liquide|de|Barrel flüssig|kt|ekitai bareru."),
    entry(166, u"NmlCum|fr|m3n|de|Nm3|kt|.b.Nml m3.e.", u"Normal Cubic Meters|fr|Mètres cubes normaux|de|Normkubikmeter|kt|no-maru kyu-biltuku me-ta-"),
    entry(167, u"NmlL|fr|ln|de|Nl|kt|.b.Nml L.e.", u"Normal Liters|fr|Litres normaux|de|Normliter|kt|no-maru riltutoru"),
    entry(168, u"StdCuft|fr|ft3std|de|Std.ft3|kt|.b.Std ft3.e.", u"Standard Cubic Feet|fr|Pieds cubes standard|de|Standardkubikfuß|kt|sutannda-do kyu-biltuku fwi-to"),
    entry(236, u"hL|fr|hl|de|hl|kt|.b.hL.e.", u"Hectoliters|fr|Hectolitres|de|Hektoliter|kt|hekutoriltutoru"),
    // Length
    entry(44, u"ft|de|ft|kt|.b.ft.e.", u"Feet|fr|Pieds|de|Fuß|kt|fwi-to"),
    entry(45, u"m|de|m|kt|.b.m.e.", u"Meters|fr|Mètres|de|Meter|kt|me-toru"),
    entry(47, u"in|fr|en|de|Zoll|kt|.b.in.e.", u"Inches|fr|Pouces|de|Inch|kt|innti"),
    entry(48, u"cm|kt|.b.cm.e.", u"Centimeters|fr|Centimètres|de|Zentimeter|kt|sennti me-toru"),
    entry(49, u"mm|kt|.b.mm.e.", u"Millimeters|fr|Millimètres|de|Millimeter|kt|miri me-toru"),
    // Time
    entry(50, u"min|de|Min|kt|.b.min.e.", u"Minutes|fr|Minutes|de|Minuten|kt|hunn"),
    entry(51, u"s|kt|.b.s.e.", u"Seconds|fr|Secondes|de|Sekunden|kt|byou"),
    entry(52, u"h|de|Std|kt|.b.h.e.", u"Hours|fr|Heures|de|Stunden|kt|zikann"),
    entry(53, u"d|fr|jour|de|Tag|kt|.b.d.e.", u"Days|fr|Jours|de|Tage|kt|niti"),
    // Mass
    entry(60, u"g|de|g|kt|.b.g.e.", u"Grams|fr|Grammes|de|Gramm|kt|guramu"),
    entry(61, u"kg|kt|.b.kg.e.", u"Kilograms|fr|Kilogrammes|de|Kilogramm|kt|kiroguramu"),
    entry(62, u"MetTon|fr|t|de|t|kt|.b.MetTon.e.", u"Metric Tons|fr|Tonnes|de|Tonnen|kt|metoriltuku tonn"),
    entry(63, u"lb|de|lb|kt|.b.lb.e.", u"Pounds|fr|Livres|de|Pfund|kt|ponndo"),
    entry(64, u"STon|fr|ShTon|de|ShTon|kt|.b.STon.e.", u"Short Tons|fr|Tonnes courtes|de|Short Tons|kt|syo-to tonn"),
    entry(65, u"LTon|de|LTon|kt|.b.LTon.e.", u"Long Tons|fr|Tonnes longues|de|Long Tons|kt|ronngu tonn"),
    entry(125, u"ounce|fr|once|de|Unze|kt|.b.ounce.e.", u"Ounces|fr|Onces|de|Unzen"),
    // Mass flow
    entry(70, u"g/s|kt|.b.g/s.e.", u"Grams per Second|fr|Grammes par seconde|de|Gramm pro Sekunde|kt|guramu pa- sekonndo"),
    entry(71, u"g/min|de|g/min|kt|.b.g/min.e.", u"Grams per Minute|fr|Grammes par minute|de|Gramm pro Minute|kt|guramu pa- miniltuto"),
    entry(72, u"g/h|de|g/h|kt|.b.g/h.e.", u"Grams per Hour|fr|Grammes par heure|de|Gramm pro Stunde|kt|guramu pa- awa-"),
    entry(73, u"kg/s|kt|.b.kg/s.e.", u"Kilograms per Second|fr|Kilogrammes par seconde|de|Kilogramm pro Sekunde|kt|kiroguramu pa- sekonndo"),
    entry(74, u"kg/min|kt|.b.kg/min.e.", u"Kilograms per Minute|fr|Kilogrammes par minute|de|Kilogramm pro Minute|kt|kiroguramu pa- miniltuto"),
    entry(75, u"kg/h|de|kg/h|kt|.b.kg/h.e.", u"Kilograms per Hour|fr|Kilogrammes par heure|de|Kilogramm pro Stunde|kt|kiroguramu pa- awa-"),
    entry(76, u"kg/d|fr|kg/jour|de|kg/Tag|kt|.b.kg/d.e.", u"Kilograms per Day|fr|Kilogrammes par jour|de|Kilogramm pro Tag|kt|kiroguramu pa- dei"),
    entry(77, u"MetTon/min|fr|t/min|de|MetTon/min|kt|.b.MetTon/min.e.", u"Metric Tons per Minute|fr|Tonnes par minute|de|Tonnen pro Minute|kt|metoriltuku tonn pa- miniltuto"),
    entry(78, u"MetTon/h|fr|t/h|de|MetTon/h|kt|.b.MetTon/h.e.", u"Metric Tons per Hour|fr|Tonnes par heure|de|Tonnen pro Stunde|kt|metoriltuku tonn pa- awa-"),
    entry(79, u"MetTon/d|fr|t/jour|de|MetTon/Tag|kt|.b.MetTon/d.e.", u"Metric Tons per Day|fr|Tonnes par jour|de|Tonnen pro Tag|kt|metoriltuku tonn pa- dei"),
    entry(80, u"lb/s|de|lb/s|kt|.b.lb/s.e.", u"Pounds per Second|fr|Livres par seconde|de|Pfund pro Sekunde|kt|ponndo pa- sekonndo"),
    entry(81, u"lb/min|de|lb/min|kt|.b.lb/min.e.", u"Pounds per Minute|fr|Livres par minute|de|Pfund pro Minute|kt|ponndo pa- miniltuto"),
    entry(82, u"lb/h|de|lb/h|kt|.b.lb/h.e.", u"Pounds per Hour|fr|Livres par heure|de|Pfund pro Stunde|kt|ponndo pa- awa-"),
    entry(83, u"lb/d|fr|lb/jour|de|lb/Tag|kt|.b.lb/d.e.", u"Pounds per Day|fr|Livres par jour|de|Pfund pro Tag|kt|ponndo pa- dei"),
    entry(84, u"STon/min|fr|ShTon/min|de|ShTon/min|kt|.b.STon/min.e.", u"Short Tons per Minute|fr|Tonnes courtes par minute|de|Short Tons pro Minute|kt|syo-to tonn pa- miniltuto"),
    entry(85, u"STon/h|fr|ShTon/h|de|ShTon/h|kt|.b.STon/h.e.", u"Short Tons per Hour|fr|Tonnes courtes par heure|de|Short Tons pro Stunde|kt|syo-to tonn pa- awa-"),
    entry(86, u"STon/d|fr|ShTon/jour|de|ShTon/Tag|kt|.b.STon/d.e.", u"Short Tons per Day|fr|Tonnes courtes par jour|de|Short Tons pro Tag|kt|syo-to tonn pa- dei"),
    entry(87, u"LTon/h|de|LTon/h|kt|.b.LTon/h.e.", u"Long Tons per Hour|fr|Tonnes longues par heure|de|Long Tons pro Stunde|kt|ronngu tonn pa- awa-"),
    entry(88, u"LTon/d|fr|LTon/jour|de|LTon/Tag|kt|.b.LTon/d.e.", u"Long Tons per Day|fr|Tonnes longues par jour|de|Long Tons pro Tag|kt|ronngu tonn pa- dei"),
    // Density and mass per volume
    entry(90, u"SGU|kt|.b.SGU.e.", u"Specific Gravity Units|fr|Unités de densité relative|de|Einheiten spezifisches Gewicht|kt|hizyuu tanni"),
    entry(91, u"g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e.", u"Grams per Cubic Centimeter|fr|Grammes par centimètre cube|de|Gramm pro Kubikzentimeter|kt|guramu pa- kyu-biltuku sennti me-toru"),
    entry(92, u"kg/Cum|fr|kg/m3|de|kg/m3|kt|.b.kg/m3.e.", u"Kilograms per Cubic Meter|fr|Kilogrammes par mètre cube|de|Kilogramm pro Kubikmeter|kt|kiroguramu pa- kyu-biltuku me-ta-"),
    entry(93, u"lb/gal|fr|lb/gal|de|lb/Gal|kt|.b.lb/gal.e.", u"Pounds per Gallon|fr|Livres par gallon|de|Pfund pro Gallone|kt|ponndo pa- garonn"),
    entry(94, u"lb/Cuft|fr|lb/ft3|de|lb/ft3|kt|.b.lb/ft3.e.", u"Pounds per Cubic Foot|fr|Livres par pied cube|de|Pfund pro Kubikfuß|kt|ponndo pa- kyu-biltuku fwi-to"),
    entry(95, u"g/mL|fr|g/ml|de|g/ml|kt|.b.g/mL.e.", u"Grams per Milliliter|fr|Grammes par millilitre|de|Gramm pro Milliliter|kt|guramu pa- miririltutoru"),
    entry(96, u"kg/L|fr|kg/l|de|kg/l|kt|.b.kg/L.e.", u"Kilograms per Liter|fr|Kilogrammes par litre|de|Kilogramm pro Liter|kt|kiroguramu pa- riltutoru"),
    entry(97, u"g/L|fr|g/l|de|g/l|kt|.b.g/L.e.", u"Grams per Liter|fr|Grammes par litre|de|Gramm pro Liter|kt|guramu pa- riltutoru"),
    entry(98, u"lb/Cuin|fr|lb/in3|de|lb/in3|kt|.b.lb/in3.e.", u"Pounds per Cubic Inch|fr|Livres par pouce cube|de|Pfund pro Kubikinch|kt|ponndo pa- kyu-biltuku innti"),
    entry(99, u"STon/Cuyd|fr|ShTon/yd3|de|ShTon/yd3|kt|.b.STon/yd3.e.", u"Short Tons per Cubic Yard|fr|Tonnes courtes par yard cube|de|Short Tons pro Kubikyard|kt|syo-to tonn pa- kyu-biltuku ya-do"),
    entry(100, u"degTwad|fr|°Twad|kt|.b.degTwad.e.", u"Degrees Twaddell|fr|Degrés Twaddell|de|Grad Twaddell|kt|.b.Deg .e.tuwadoru"),
    entry(102, u"degBaum hv|fr|°Baumé lourd|kt|.b.degBaum hv.e.", u"Degrees Baume Heavy|fr|Degrés Baumé liquide lourd|de|Grad Baumé schwer|kt|.b.Deg .e.bo-me- zyuuekiyou"),
    entry(103, u"degBaum lt|fr|°Baumé léger|kt|.b.degBaum lt.e.", u"Degrees Baume Light|fr|Degrés Baumé liquide léger|de|Grad Baumé leicht|kt|.b.Deg .e.bo-me- keiekiyou"),
    entry(104, u"degAPI|fr|°API|kt|.b.degAPI.e.", u"Degrees API|fr|Degrés API|de|Grad API|kt|.b.Deg API.e."),
    entry(146, u"ug/L", u"Micrograms per Liter"),
    entry(147, u"ug/Cum", u"Micrograms per Cubic Meter"),
    // Viscosity
    entry(54, u"cSt|kt|.b.cSt.e.", u"Centistokes|fr|Centistokes|de|Zentistokes|kt|sennti suto-kusu"),
    entry(55, u"cP|fr|cP|de|cP|kt|.b.cP.e.", u"Centipoise|fr|Centipoises|de|Zentipoise|kt|sennti poizu"),
    // Electric potential
    entry(36, u"mV|kt|.b.mV.e.", u"Millivolts|fr|Millivolts|de|Millivolt|kt|miriboruto"),
    entry(58, u"V|fr|V|de|V|kt|.b.V.e.", u"Volts|fr|Volts|de|Volt|kt|boruto"),
    // Electric current
    entry(39, u"mA|kt|.b.mA.e.", u"Milliamperes|fr|Milliampères|de|Milliampere|kt|miriannpea"),
    // Electric resistance
    entry(37, u"ohm|de|Ohm|kt|.b.ohm.e.", u"Ohms|fr|Ohms|de|Ohm|kt|o-mu"),
    entry(163, u"kO|kt|.b.kO.e.", u"Kilo-ohms|de|Kiloohm|kt|kiro o-mu"),
    // Torque, energy and work
    entry(69, u"Nm", u"Newton Meters|fr|Newtons-mètres|de|Newtonmeter"),
    entry(89, u"datherm|fr|décatherm|de|Dekatherm|kt|.b.datherm.e.", u"Decatherms|fr|Décatherms|de|Dekatherm|kt|dekasa-mu"),
    entry(126, u"ft lbf|de|ft lbf|kt|.b.ft lbf.e.", u"Foot Pound Force|fr|Pied-livre force|de|Fuß-Pfund-Kraft|kt|fwi-to ponndo fwo-su"),
    entry(128, u"kWh|de|kWh|kt|.b.kWh.e.", u"Kilowatt Hours|fr|Kilowattheures|de|Kilowattstunden|kt|kirowaltuto awa-"),
    entry(164, u"MJ|de|MJ|kt|.b.MJ.e.", u"Megajoules|fr|Mégajoules|de|Megajoule|kt|megazyu-ru"),
    entry(165, u"Btu|de|Btu|kt|.b.Btu.e.", u"British Thermal Units|de|Britische Wärmeeinheiten|kt|igirisu netutanni"),
    entry(162, u"Mcal|de|Mcal|kt|.b.Mcal.e.", u"Megacalories|fr|Mégacalories|de|Megakalorien|kt|megakarori-"),
    // Power
    entry(127, u"kW|de|kW|kt|.b.kW.e.", u"Kilowatts|fr|Kilowatts|de|Kilowatt|kt|kirowaltuto"),
    entry(129, u"hp|de|PS|kt|.b.hp.e.", u"Horsepower|fr|Chevaux-vapeur|de|Pferdestärken|kt|bariki"),
    entry(140, u"Mcal/h|de|Mcal/h|kt|.b.Mcal/h.e.", u"Megacalories per Hour|fr|Mégacalories par heure|de|Megakalorien pro Stunde|kt|megakarori- pa- awa-"),
    entry(141, u"MJ/h|de|MJ/h|kt|.b.MJ/h.e.", u"Megajoules per Hour|fr|Mégajoules par heure|de|Megajoule pro Stunde|kt|megazyu-ru pa- awa-"),
    entry(142, u"Btu/h|de|Btu/h|kt|.b.Btu/h.e.", u"British Thermal Units per Hour|fr|Unités thermiques britanniques par heure|de|Britische Wärmeeinheiten pro Stunde|kt|igirisu netutanni pa- awa-"),
    // Angular velocity
    entry(117, u"deg/s|fr|Degrés/s|de|Grad/s", u"Degrees per Second- Unit for angular frequency.|fr|Degrés par seconde : unité de fréquence angulaire.|de|Grad pro Sekunde: Einheit für Winkelfrequenz."),
    entry(118, u"rev/s|fr|t/s|de|U/s", u"Revolutions per Second|fr|Tours par seconde|de|Umdrehungen pro Sekunde"),
    entry(119, u"rpm|fr|t/min|de|U/min", u"Revolutions per Minute|fr|Tours par minute|de|Umdrehungen pro Minute"),
    // Frequency
    entry(38, u"Hz|kt|.b.Hz.e.", u"Hertz|fr|Hertz|kt|herutu"),
    // Analytical and other units
    entry(56, u"uMho|fr|µS|de|µS|kt|.b.uMho.e.", u"Microsiemens|fr|Microsiemens|de|Mikrosiemens|kt|maikuro zi-mennsu"),
    entry(57, u"%|kt|%", u"Percent|fr|Pourcentage|de|Prozent|kt|pa-sennto"),
    entry(59, u"pH|kt|.b.pH.e.", u"pH Value|fr|Valeur pH|de|pH-Wert|kt|.b.pH .e.ti"),
    entry(66, u"mS/cm|kt|.b.mS/cm.e.", u"Millisiemens per Centimeter|fr|Millisiemens par centimètre|de|Millisiemens pro Zentimeter|kt|miri zi-mennsu pa- sennti me-toru"),
    entry(67, u"uS/cm|kt|.b.uS/cm.e.", u"Microsiemens per Centimeter|fr|Microsiemens par centimètre|de|Mikrosiemens pro Zentimeter|kt|maikuro zi-mennsu pa- sennti me-toru"),
    entry(68, u"N", u"Newtons"),
    entry(101, u"degBrix|fr|°Brix|kt|.b.degBrix.e.", u"Degrees Brix|fr|Degrés Brix|de|Grad Brix|kt|.b.Deg .e.buriltukusu"),
    entry(105, u"% sol-wt|fr|% sol-pds|de|% Fest-Gew|kt|% .b.sol-wt.e.", u"Percent Solids per Weight|fr|Pourcentage de solides en poids|de|Prozent Feststoff nach Gewicht|kt|kokeibunn zyuuryou pa-sennto"),
    entry(106, u"% sol-vol|fr|% sol-vol|de|% Fest-Vol|kt|% .b.sol-vol.e.", u"Percent Solids per Volume|fr|Pourcentage de solides en volume|de|Prozent Feststoff nach Volumen|kt|kokeibunn taiseki pa-sennto"),
    entry(107, u"degBall|fr|°Balling|kt|.b.degBall.e.", u"Degrees Balling|fr|Degrés Balling|de|Grad Balling|kt|.b.Deg .e.barinngu"),
    entry(108, u"proof/vol|fr|proof/vol|kt|.b.proof/vol.e.", u"Proof per Volume|fr|Degré d'alcool en volume|de|Proof pro Volumen|kt|puru-hu taiseki"),
    entry(109, u"proof/mass|fr|proof/masse|kt|.b.proof/mass.e.", u"Proof per Mass|fr|Degré d'alcool en masse|de|Proof pro Masse|kt|puru-hu situryou"),
    entry(139, u"ppm|de|ppm|kt|.b.ppm.e.", u"Parts per Million|fr|Parties par million|de|Teile pro Million|kt|hyakumannbunnritu"),
    entry(143, u"deg", u"Degrees|fr|Degrés|de|Grad"),
    entry(144, u"rad", u"Radians"),
    entry(148, u"%Cs", u"Percent Consistency"),
    entry(149, u"Vol%", u"Volume Percent"),
    entry(154, u"mL/L", u"Milliliters per Liter"),
    entry(155, u"uL/L", u"Microliters per Liter"),
    entry(161, u"%LEL", u"Percent Lower Explosion Level"),
    entry(169, u"ppb", u"Parts per Billion"),
    entry(150, u"% Stm Qual|fr|% qual vap|de|% Dampfqual|kt|% .b.Stm Qual.e.", u"Percent Steam Quality|fr|Pourcentage de qualité de vapeur|de|Prozent Dampfqualität|kt|zyouki kannsoudo pa-sennto"),
    entry(151, u"ft.in16|fr|ft.en16|kt|.b.ft.in16.e.", u""),
    entry(152, u"Cuft/lb|fr|ft3/lb|de|ft3/lb|kt|.b.ft3/lb.e.", u"Cubic Feet per Pound|fr|Pieds cubes par livre|de|Kubikfuß pro Pfund|kt|kyu-biltuku fwi-to pa- ponndo"),
    entry(153, u"pF|kt|.b.pF.e.", u"Picofarads|fr|Picofarads|de|Pikofarad|kt|pikofwaraltudo"),
    entry(160, u"% plato|fr|% Plato|de|% Plato|kt|% .b.plato.e.", u"Percent Plato|fr|Pourcentage Plato|de|Prozent Plato|kt|purato pa-sennto"),
    // Special codes
    entry(250, not_used_text, u""),
    entry(251, none_text, u""),
    entry(252, unknown_text, u""),
    entry(253, special_text, u""),
};
// clang-format on

}  // namespace

// Returns the whole table in source order, which follows the quantity groups rather than the code.
// The first element is therefore code 32, and the pressure group begins with code 1. Anyone
// finding an entry by its code has to search the full span rather than index into it or bisect it.
// The same array backs the host builder below, so code_tables exposes exactly what the host
// receives.
std::span<const EnumEntry> units_code_entries()
{
    // The array converts to a span without copying. The span points into the constexpr array,
    // which has static storage, so it stays valid after the return and for the life of the
    // program. Entries that carry only a base text, such as code 145, and entries with an empty
    // help, such as 151 and the closing codes 250 to 253, come through unchanged.
    return units_code_table;
}

// Host entry point for the units_code variable. It builds nothing itself and returns whatever
// status build_variable reports for the object in Obj.
HRESULT ComputeVarAttrs_units_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    // describe_code_table receives the table as a template argument, so the describer is fixed to
    // this one array at compile time and needs no pointer at run time. Because this builder and
    // units_code_entries read the same array, an edit to any entry line changes both at once.
    return build_variable(Kernel, ComponentModel, Obj, describe_code_table<units_code_table>);
}

}  // namespace pelmora
