#pragma once

#include "platform/core/Enum.h"

namespace kd {

/// The value is also the index of the country's flag and name.
KD_ENUM(CountryNames, Afghanistan, Albania, Algeria, Andorra, Angola, AntiguaAndBarbuda, Argentina, Armenia, Australia,
        Austria, Azerbaijan, TheBahamas, Bahrain, Bangladesh, Barbados, Belarus, Belgium, Belize, Benin, Bhutan,
        Bolivia, BosniaAndHerzegovina, Botswana, Brazil, Brunei, Bulgaria, BurkinaFaso, Burundi, CaboVerde, Cambodia,
        Cameroon, Canada, CentralAfricanRepublic, Chad, Chile, China, Colombia, Comoros, DemocraticRepublicOfTheCongo,
        RepublicOfTheCongo, CostaRica, CôtedIvoire, Croatia, Cuba, Cyprus, CzechRepublic, Denmark, Djibouti, Dominica,
        DominicanRepublic, EastTimor, Ecuador, Egypt, ElSalvador, EquatorialGuinea, Eritrea, Estonia, Eswatini,
        Ethiopia, Fiji, Finland, France, Gabon, TheGambia, Georgia, Germany, Ghana, Greece, Grenada, Guatemala, Guinea,
        GuineaBissau, Guyana, Haiti, Honduras, Hungary, Iceland, India, Indonesia, Iran, Iraq, Ireland, Italy, Jamaica,
        Japan, Jordan, Kazakhstan, Kenya, Kiribati, NorthKorea, SouthKorea, Kosovo, Kuwait, Kyrgyzstan, Laos, Latvia,
        Lebanon, Lesotho, Liberia, Libya, Liechtenstein, Lithuania, Luxembourg, Madagascar, Malawi, Malaysia, Maldives,
        Mali, Malta, MarshallIslands, Mauritania, Mauritius, Mexico, FederatedStatesOfMicronesia, Moldova, Monaco,
        Mongolia, Montenegro, Morocco, Mozambique, Myanmar, Namibia, Nauru, Nepal, Netherlands, NewZealand, Nicaragua,
        Niger, Nigeria, NorthMacedonia, Norway, Oman, Pakistan, Palau, Palestine, Panama, PapuaNewGuinea, Paraguay,
        Peru, Philippines, Poland, Portugal, Qatar, Romania, Russia, Rwanda, SaintKittsAndNevis, SaintLucia,
        SaintVincentAndTheGrenadines, Samoa, SanMarino, SaoTomeAndPrincipe, SaudiArabia, Senegal, Serbia, Seychelles,
        SierraLeone, Singapore, Slovakia, Slovenia, SolomonIslands, Somalia, SouthAfrica, Spain, SriLanka, Sudan,
        SouthSudan, Suriname, Sweden, Switzerland, Syria, Taiwan, Tajikistan, Tanzania, Thailand, Togo, Tonga,
        TrinidadAndTobago, Tunisia, Turkey, Turkmenistan, Tuvalu, Uganda, Ukraine, UnitedArabEmirates, UnitedKingdom,
        UnitedStates, Uruguay, Uzbekistan, Vanuatu, VaticanCity, Venezuela, Vietnam, Yemen, Zambia, Zimbabwe);

}  // namespace kd
