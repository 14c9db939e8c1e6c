<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TCustomFindForm</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Nur &amp;ganze Wörter</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Groß-/Kleinschreibung &amp;beachten</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find &amp;Back</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
</context>
<context>
    <name>TCustomReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
</context>
<context>
    <name>TCustomReplaceForm</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Nur &amp;ganze Wörter</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Groß-/Kleinschreibung &amp;beachten</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find &amp;Back</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Erse&amp;tzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>&amp;Ersetzen durch:</translation>
    </message>
</context>
<context>
    <name>TDocPropertiesForm</name>
    <message>
        <source>%1 byte</source>
        <extracomment>%1 is the size with the user&apos;s thousands separators</extracomment>
        <translation>%1 Byte</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>%1 is the size with the user&apos;s thousands separators</extracomment>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>Dokumenteigenschaften</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation>Kurzname:</translation>
    </message>
    <message>
        <source>Created On:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source>Modified On:</source>
        <translation>Geändert am:</translation>
    </message>
    <message>
        <source>Default Tabs:</source>
        <translation>Tabulatorabstand:</translation>
    </message>
    <message>
        <source>Default Font:</source>
        <translation>Standardschrift:</translation>
    </message>
    <message>
        <source>Viewing As:</source>
        <translation>Angezeigt als:</translation>
    </message>
    <message>
        <source>Size (memory):</source>
        <translation>Größe (Speicher):</translation>
    </message>
    <message>
        <source>Size (disk):</source>
        <translation>Größe (Datenträger):</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Reiner Text</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Formatierter Text</translation>
    </message>
    <message>
        <source>File Dump</source>
        <translation>Hex-Ansicht</translation>
    </message>
    <message>
        <source>(%1)</source>
        <extracomment>%1 is the name of the encoding a plain text is read and saved in</extracomment>
        <translation>(%1)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln Zeichen</numerusform>
            <numerusform>%Ln Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(nicht gespeichert)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(unbekannt)</translation>
    </message>
</context>
<context>
    <name>TDocumentJournals</name>
    <message>
        <source>The journal cannot be read.</source>
        <translation>Das Journal kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file changed since, and the text cannot be made again without it.</source>
        <translation>Die Datei wurde seitdem geändert, und ohne sie lässt sich der Text nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>The document&apos;s file cannot be opened.</source>
        <translation>Die Datei des Dokuments kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The journal does not fit the text it began from.</source>
        <translation>Das Journal passt nicht zu dem Text, von dem es ausging.</translation>
    </message>
</context>
<context>
    <name>TDocumentTypesEditForm</name>
    <message>
        <source>Document Types</source>
        <translation>Dokumenttypen</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>View Type</source>
        <translation>Ansichtstyp</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TDocumentTypesForm</name>
    <message>
        <source>Document Types</source>
        <translation>Dokumenttypen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>View Type</source>
        <translation>Ansichtstyp</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
</context>
<context>
    <name>TFavoritesForm</name>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>File, Folder, or Filter</source>
        <translation>Datei, Ordner oder Filter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Durchsuchen</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Duplicate items are not allowed (&quot;%1&quot;).</source>
        <translation>Doppelte Einträge sind nicht erlaubt („%1“).</translation>
    </message>
    <message>
        <source>Edit Favorites</source>
        <translation>Favoriten bearbeiten</translation>
    </message>
</context>
<context>
    <name>TFilePageControl</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the converter&apos;s message, %2 its error code</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Conversion failed<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Konvertierung fehlgeschlagen<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Konvertierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>%1 wird importiert</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Ungültiges Dateiformat</translation>
    </message>
    <message>
        <source>%1 - Import Document</source>
        <extracomment>%1 is the application&apos;s title</extracomment>
        <translation>%1 - Dokument importieren</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the imported file&apos;s name, %2 the converter&apos;s notice</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Importfehler</translation>
    </message>
    <message>
        <source>%1 - Exporting %2</source>
        <extracomment>%1 is the application&apos;s title, %2 the document&apos;s title</extracomment>
        <translation>%1 - %2 wird exportiert</translation>
    </message>
    <message>
        <source>This document is open.  Please choose another name.</source>
        <translation>Dieses Dokument ist geöffnet.  Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 already exists.  Replace it?</source>
        <translation>%1 ist bereits vorhanden.  Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The file is too large to be shown as a file dump: its offsets do not fit the dump&apos;s 8 hexadecimal digits (4 GiB).</source>
        <translation>Die Datei ist zu groß für die Hex-Ansicht: Ihre Positionen passen nicht in die 8 hexadezimalen Stellen der Ansicht (4 GiB).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed or replaced on disk since it was opened as a file dump.  What the dump shows may no longer match the file, and lines that can no longer be read are shown blank.

Close the document and open the file again to see its current content.</source>
        <translation>Die Datei „%1“ wurde auf dem Datenträger geändert oder ersetzt, seit sie in der Hex-Ansicht geöffnet wurde.  Was die Ansicht zeigt, stimmt möglicherweise nicht mehr mit der Datei überein, und Zeilen, die sich nicht mehr lesen lassen, bleiben leer.

Schließen Sie das Dokument und öffnen Sie die Datei erneut, um ihren aktuellen Inhalt zu sehen.</translation>
    </message>
    <message>
        <source>%1 - File Dump</source>
        <extracomment>%1 is the application&apos;s title</extracomment>
        <translation>%1 - Hex-Ansicht</translation>
    </message>
    <message>
        <source>%1 - Saving %2</source>
        <extracomment>%1 is the application&apos;s title, %2 the document&apos;s title</extracomment>
        <translation>%1 - %2 wird gespeichert</translation>
    </message>
    <message>
        <source>%1 - Open Document</source>
        <extracomment>%1 is the application&apos;s title</extracomment>
        <translation>%1 - Dokument öffnen</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cut off before it finished, so the file may be incomplete.  A copy of the file as it was before that save was kept.

Restore the file from that copy?  (No opens the file as it is now and removes the copy.)</source>
        <translation>Das Speichern von „%1“ wurde unterbrochen, bevor es fertig war; die Datei ist daher möglicherweise unvollständig.  Eine Kopie der Datei im Zustand vor diesem Speichern wurde aufbewahrt.

Möchten Sie die Datei aus dieser Kopie wiederherstellen?  („Nein“ öffnet die Datei in ihrem jetzigen Zustand und entfernt die Kopie.)</translation>
    </message>
    <message>
        <source>Error opening file &quot;%1&quot;.</source>
        <translation>Fehler beim Öffnen der Datei „%1“.</translation>
    </message>
    <message>
        <source>File Open Error</source>
        <translation>Fehler beim Öffnen</translation>
    </message>
    <message>
        <source>%1 has been changed by another program.  Do you want to reload it?</source>
        <translation>%1 wurde von einem anderen Programm geändert.  Möchten Sie die Datei neu laden?</translation>
    </message>
    <message>
        <source>Sorry.  This feature is not yet implemented.</source>
        <extracomment>%1 is the application&apos;s title; &quot;File | Save All&quot; names the menu command</extracomment>
        <translation>Diese Funktion ist leider noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>%1 - File | Save All</source>
        <translation>%1 - Datei | Alle speichern</translation>
    </message>
    <message>
        <source>This document has been changed.  Save before %1?</source>
        <extracomment>%1 is what is about to happen: &quot;closing&quot; or &quot;reloading&quot;</extracomment>
        <translation>Dieses Dokument wurde geändert.  Vor %1 speichern?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened. Save anyway?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Plain Text File</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>Rich Text (RTF) File</source>
        <translation>Rich-Text-Datei (RTF)</translation>
    </message>
    <message>
        <source>File Dump Text File</source>
        <translation>Hex-Ansicht als Textdatei</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>This document is open in another window.  Please choose another name.</source>
        <translation>Dieses Dokument ist in einem anderen Fenster geöffnet.  Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>This document was opened as Read-Only.  Do you want to save the document to the original file anyway?</source>
        <translation>Dieses Dokument wurde schreibgeschützt geöffnet.  Möchten Sie es trotzdem in der ursprünglichen Datei speichern?</translation>
    </message>
    <message>
        <source>Unable to save document as %1.  

The destination file or folder may be write-protected (read-only) or the destination drive may be full.  Try a different file name or folder.</source>
        <translation>Das Dokument kann nicht als %1 gespeichert werden.  

Die Zieldatei oder der Zielordner ist möglicherweise schreibgeschützt, oder auf dem Ziellaufwerk ist kein Platz mehr.  Versuchen Sie es mit einem anderen Dateinamen oder Ordner.</translation>
    </message>
    <message>
        <source>closing</source>
        <extracomment>Fills &quot;Save before %1?&quot;</extracomment>
        <translation>dem Schließen</translation>
    </message>
    <message>
        <source>reloading</source>
        <extracomment>Fills &quot;Save before %1?&quot;</extracomment>
        <translation>dem Neuladen</translation>
    </message>
</context>
<context>
    <name>TFileTabSheet</name>
    <message>
        <source>Exporting %1</source>
        <translation>%1 wird exportiert</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Konvertierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Unable to paste requested format.</source>
        <translation>Das gewünschte Format kann nicht eingefügt werden.</translation>
    </message>
    <message>
        <source>Paste Special</source>
        <translation>Inhalte einfügen</translation>
    </message>
    <message>
        <source>Unable to insert the requested object.</source>
        <translation>Das gewünschte Objekt kann nicht eingefügt werden.</translation>
    </message>
    <message>
        <source>Insert Object</source>
        <translation>Objekt einfügen</translation>
    </message>
</context>
<context>
    <name>TNewStyleForm</name>
    <message>
        <source>New Style</source>
        <translation>Neuer Stil</translation>
    </message>
    <message>
        <source>Enter a name for the new page style:</source>
        <translation>Geben Sie einen Namen für den neuen Seitenstil ein:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TPreferencesForm</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Formatierter Text</translation>
    </message>
    <message>
        <source>File Dump</source>
        <translation>Hex-Ansicht</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hide Tool Bar</source>
        <translation>Werkzeugleiste ausblenden</translation>
    </message>
    <message>
        <source>Flat Tool Bar Buttons</source>
        <translation>Flache Knöpfe in der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Buttons Always Hot</source>
        <translation>Knöpfe immer hervorheben</translation>
    </message>
    <message>
        <source>Show Button Hints</source>
        <translation>Kurzinfos zu Knöpfen anzeigen</translation>
    </message>
    <message>
        <source>Hide Status Bar</source>
        <translation>Statusleiste ausblenden</translation>
    </message>
    <message>
        <source>Remember Open Files</source>
        <translation>Geöffnete Dateien merken</translation>
    </message>
    <message>
        <source>Tool Bar Icons</source>
        <translation>Symbole der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Large Icons</source>
        <translation>Große Symbole</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Kleine Symbole</translation>
    </message>
    <message>
        <source>No Icons</source>
        <translation>Keine Symbole</translation>
    </message>
    <message>
        <source>Tool Bar Captions</source>
        <translation>Beschriftung der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Captions Below</source>
        <translation>Beschriftung unten</translation>
    </message>
    <message>
        <source>Captions Right</source>
        <translation>Beschriftung rechts</translation>
    </message>
    <message>
        <source>No Captions</source>
        <translation>Keine Beschriftung</translation>
    </message>
    <message>
        <source>Size When Opened</source>
        <translation>Größe beim Öffnen</translation>
    </message>
    <message>
        <source>Last Normal or Maximized</source>
        <translation>Zuletzt normal oder maximiert</translation>
    </message>
    <message>
        <source>Always Maximized</source>
        <translation>Immer maximiert</translation>
    </message>
    <message>
        <source>Always Minimized</source>
        <translation>Immer minimiert</translation>
    </message>
    <message>
        <source>Always Normal</source>
        <translation>Immer normal</translation>
    </message>
    <message>
        <source>Reopen Files List:</source>
        <translation>Liste zuletzt geöffneter Dateien:</translation>
    </message>
    <message>
        <source>Default Word Wrap</source>
        <translation>Standard-Zeilenumbruch</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>To Window</source>
        <translation>Am Fenster</translation>
    </message>
    <message>
        <source>To Page</source>
        <translation>An der Seite</translation>
    </message>
    <message>
        <source>Tab Stops Every:</source>
        <translation>Tabulatorabstand:</translation>
    </message>
    <message>
        <source>Default Extension:</source>
        <translation>Standard-Dateiendung:</translation>
    </message>
    <message>
        <source>Default &amp;Font</source>
        <translation>Standard&amp;schrift</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>%1 - Loading </source>
        <extracomment>%1 is the application&apos;s title; the trailing space stays</extracomment>
        <translation>%1 - Wird geladen </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TQueryOpenFavoritesForm</name>
    <message>
        <source>Open Favorites</source>
        <translation>Favoriten öffnen</translation>
    </message>
    <message numerus="yes">
        <source>You are about to open the %n files listed above.  Continue?</source>
        <translation>
            <numerusform>Sie sind dabei, die %n oben aufgeführte Datei zu öffnen.  Fortfahren?</numerusform>
            <numerusform>Sie sind dabei, die %n oben aufgeführten Dateien zu öffnen.  Fortfahren?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>TRuxColorPopup</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Navy Blue</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>Olivgrün</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
</context>
<context>
    <name>TRuxParser</name>
    <message>
        <source>(untitled)</source>
        <translation>(unbenannt)</translation>
    </message>
</context>
<context>
    <name>TRuxPreviewForm</name>
    <message>
        <source>First Page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Prior Page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Full Page View</source>
        <translation>Ganzseitenansicht</translation>
    </message>
    <message>
        <source>One Page View</source>
        <translation>Eine Seite</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>Zwei Seiten</translation>
    </message>
    <message>
        <source>Show Margins</source>
        <translation>Ränder anzeigen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Select Zoom</source>
        <translation>Vergrößerung wählen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>%1 Print Preview - %2</source>
        <extracomment>%1 is the application&apos;s title, %2 the document&apos;s file</extracomment>
        <translation>%1 Druckvorschau - %2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(unbenannt)</translation>
    </message>
    <message>
        <source>Pages %1 and %2 of %3 (text may be clipped at margins - page breaks are representative of true output)</source>
        <translation>Seiten %1 und %2 von %3 (Text kann an den Rändern abgeschnitten sein - die Seitenumbrüche entsprechen dem Ausdruck)</translation>
    </message>
    <message>
        <source>Page %1 of %2 (text may be clipped at margins - page breaks are representative of true output)</source>
        <translation>Seite %1 von %2 (Text kann an den Rändern abgeschnitten sein - die Seitenumbrüche entsprechen dem Ausdruck)</translation>
    </message>
</context>
<context>
    <name>TRuxPrintCancelDialog</name>
    <message>
        <source>Printing</source>
        <translation>Wird gedruckt</translation>
    </message>
    <message>
        <source>Document:</source>
        <translation>Dokument:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Exemplare:</translation>
    </message>
    <message>
        <source>Collate:</source>
        <translation>Sortieren:</translation>
    </message>
    <message>
        <source>Print Range:</source>
        <translation>Druckbereich:</translation>
    </message>
    <message>
        <source>Pages To Print:</source>
        <translation>Zu druckende Seiten:</translation>
    </message>
    <message>
        <source>Pages Printed:</source>
        <translation>Gedruckte Seiten:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
</context>
<context>
    <name>TRuxPrintDialog</name>
    <message>
        <source>%1 is counting the pages of &quot;%2&quot;.

Press Cancel to abort.</source>
        <extracomment>%1 is the application&apos;s title, %2 the document&apos;s file</extracomment>
        <translation>%1 zählt die Seiten von „%2“.

Klicken Sie auf „Abbrechen“, um das Zählen abzubrechen.</translation>
    </message>
    <message>
        <source>Pages %1-%2</source>
        <translation>Seiten %1-%2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Als PDF drucken</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file may not replace the document being printed.<byte value="xd"/>
<byte value="xd"/>
Choose another name for the PDF file.</source>
        <translation>Die PDF-Datei darf das gedruckte Dokument nicht ersetzen.<byte value="xd"/>
<byte value="xd"/>
Wählen Sie einen anderen Namen für die PDF-Datei.</translation>
    </message>
    <message>
        <source>Range (%1)</source>
        <extracomment>%1 is the pages chosen (&quot;Pages 2-5&quot;)</extracomment>
        <translation>Bereich (%1)</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <extracomment>%1 is every page of the document (&quot;Pages 1-12&quot;)</extracomment>
        <translation>Alle (%1)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Print cancelled by user</source>
        <translation>Drucken vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>The document could not be printed on &quot;%1&quot;.</source>
        <translation>Das Dokument konnte nicht auf „%1“ gedruckt werden.</translation>
    </message>
    <message>
        <source>Printer Exception</source>
        <translation>Druckerfehler</translation>
    </message>
    <message>
        <source>External Exception</source>
        <translation>Externer Fehler</translation>
    </message>
    <message>
        <source>Got no idea what went wrong...</source>
        <translation>Keine Ahnung, was schiefgegangen ist...</translation>
    </message>
    <message>
        <source>Unknown Exception</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TStyleForm</name>
    <message>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>First Page Header</source>
        <translation>Kopfzeile der ersten Seite</translation>
    </message>
    <message>
        <source>First Page Footer</source>
        <translation>Fußzeile der ersten Seite</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Header Borders:</source>
        <translation>Kopfzeilenrahmen:</translation>
    </message>
    <message>
        <source>Body Borders:</source>
        <translation>Textrahmen:</translation>
    </message>
    <message>
        <source>Footer Borders:</source>
        <translation>Fußzeilenrahmen:</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>St&amp;yle:</source>
        <translation>S&amp;til:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Border Lines</source>
        <translation>&amp;Rahmenlinien</translation>
    </message>
    <message>
        <source>Margins inside borders (1000ths inches):</source>
        <translation>Abstand innerhalb der Rahmen (1/1000 Zoll):</translation>
    </message>
    <message>
        <source>Border thickness (1000ths inches):</source>
        <translation>Rahmenstärke (1/1000 Zoll):</translation>
    </message>
    <message>
        <source>D&amp;ifferent First Page Header/Footer</source>
        <translation>Andere Kopf-/Fußzeile auf der &amp;ersten Seite</translation>
    </message>
    <message>
        <source>&amp;Left Text</source>
        <translation>Text lin&amp;ks</translation>
    </message>
    <message>
        <source>C&amp;enter Text</source>
        <translation>Text in der &amp;Mitte</translation>
    </message>
    <message>
        <source>&amp;Right Text</source>
        <translation>Text rec&amp;hts</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schrift</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1, %2 pt</source>
        <extracomment>A font&apos;s description: %1 its name, %2 its size in points</extracomment>
        <translation>%1, %2 pt</translation>
    </message>
    <message>
        <source>, bold</source>
        <extracomment>Each style the font has is added after its size, in this order</extracomment>
        <translation>, fett</translation>
    </message>
    <message>
        <source>, italic</source>
        <translation>, kursiv</translation>
    </message>
    <message>
        <source>, strikeout</source>
        <translation>, durchgestrichen</translation>
    </message>
    <message>
        <source>, underline</source>
        <translation>, unterstrichen</translation>
    </message>
    <message>
        <source>The style name may not be blank.</source>
        <translation>Der Name des Stils darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Qor Error</source>
        <translation>Qor-Fehler</translation>
    </message>
    <message>
        <source>Unable to create new style -- style named &quot;%1&quot; already exists.<byte value="xd"/>
<byte value="xd"/>
Try again with a different name.</source>
        <translation>Der neue Stil kann nicht angelegt werden -- ein Stil namens „%1“ ist bereits vorhanden.<byte value="xd"/>
<byte value="xd"/>
Versuchen Sie es mit einem anderen Namen erneut.</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this style (%1)?</source>
        <translation>Möchten Sie diesen Stil (%1) wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>Qor Delete Style</source>
        <translation>Qor - Stil löschen</translation>
    </message>
</context>
<context>
    <name>TTabStopsForm</name>
    <message>
        <source>Tab Stops</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <source>Tab Stops Every:</source>
        <translation>Tabulatorabstand:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
