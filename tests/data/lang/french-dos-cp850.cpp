// Gestion des erreurs du disque
const char *Messages[] = {
    "Unit‚ prot‚g‚e contre l'‚criture",
    "Erreur de donn‚es : le secteur n'a pas ‚t‚ trouv‚",
    "Op‚ration termin‚e, appuyez sur une touche pour continuer",
};

// On attend que tous les boutons soient lƒch‚s avant de r‚afficher la fenˆtre.
void AttendBoutons();
