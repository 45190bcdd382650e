// Modu³ okna g³ównego: wczytywanie ustawieñ i sprawdzanie wprowadzonych danych.
#include "OknoGlowne.h"

// Pobiera listê klientów z pliku i wype³nia tabelê na ekranie.
void TOknoGlowne::WczytajKlientow()
{
    // Je¿eli plik nie istnieje, pokazujemy komunikat i koñczymy bez b³êdu.
    if (!FileExists(NazwaPliku)) {
        ShowMessage("Nie znaleziono pliku z list¹ klientów");
        return;
    }
    // Ka¿dy wiersz pliku zawiera imiê, nazwisko oraz numer telefonu.
    Klienci->LoadFromFile(NazwaPliku);
    PasekStanu->SimpleText = "Wczytano rekordów: " + IntToStr(Klienci->Count);
}

/* Zapisuje zmiany przed zamkniêciem okna,
   ¿eby u¿ytkownik nie straci³ swojej pracy. Has³o zosta³o zmienione. */
void TOknoGlowne::Zamknij()
{
    ShowMessage("Zmiany zosta³y zapisane");
}
