<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>TAboutBox</name>
    <message>
        <source>Qor is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

Qor is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.

You should have received a copy of the GNU General Public License along with Qor. If not, see &lt;https://www.gnu.org/licenses/&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DLL Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded RichEdit DLL version %1<byte value="xd"/>
<byte value="xd"/>
Major Version = %2<byte value="xd"/>
Minor Version = %3<byte value="xd"/>
Release Version = %4<byte value="xd"/>
Build Version = %5</source>
        <extracomment>Keep the line breaks (<byte value="xd"/>
) and the &quot; = &quot; of each line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAppMessageHook</name>
    <message>
        <source>The file name was cut off on its way from another copy of the program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no printer is installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown printer %1; the printers are: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be printed on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot print %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown page style %1; the styles are: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF file may not replace the document being printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: no such folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--print needs a FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output takes one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: qor [--help | --version] [--] [FILE...]
       qor --print [--printer NAME] [--style NAME] [--output FILE.pdf] [--] FILE...
Opens each FILE in a tab of its own: plain text and rich text (RTF) for editing, any
other file read-only as a dump of its bytes. While the editor runs, a new start hands
its files to the running window.

  --help     print this text and exit
  --version  print the version of qor and of Qt and exit
  --         end the options: every later argument is a FILE

  --print    print each FILE as the Print command does, without a window, and exit
  --printer NAME     on that printer (default: the configured one)
  --style NAME       with that page style (default: the configured current style)
  --output FILE.pdf  into that PDF file with the &quot;Print to PDF&quot; printer (one FILE)
</source>
        <extracomment>The whole text of --help. The option names, NAME, FILE and FILE.pdf are what the user types and stay; keep the line breaks and the column of the explanations.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;qor --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running copy did not confirm within %1 seconds that it has the files; they open there if it takes them later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot tell whether the editor is already running (%1); this copy runs on its own.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCustomFindForm</name>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCustomReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCustomReplaceForm</name>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDocPropertiesForm</name>
    <message>
        <source>%1 byte</source>
        <extracomment>%1 is the size with the user&apos;s thousands separators</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>%1 is the size with the user&apos;s thousands separators</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created On:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified On:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Tabs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewing As:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size (memory):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size (disk):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1)</source>
        <extracomment>%1 is the name of the encoding a plain text is read and saved in</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDocumentJournals</name>
    <message>
        <source>The journal cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file changed since, and the text cannot be made again without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document&apos;s file cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal does not fit the text it began from.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDocumentTypesEditForm</name>
    <message>
        <source>Document Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDocumentTypesForm</name>
    <message>
        <source>Document Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFavoritesForm</name>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File, Folder, or Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate items are not allowed (&quot;%1&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Favorites</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFileData</name>
    <message>
        <source>FindFirstFile(&quot;%1&quot;) failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

The folder does not exist.  Check the folder name and try again.</source>
        <extracomment>%1 is the folder; the two blanks after the first sentence are as written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFilePageControl</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the converter&apos;s message, %2 its error code</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion failed<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Import Document</source>
        <extracomment>%1 is the application&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the imported file&apos;s name, %2 the converter&apos;s notice</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Exporting %2</source>
        <extracomment>%1 is the application&apos;s title, %2 the document&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This document is open.  Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.  Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to be shown as a file dump: its offsets do not fit the dump&apos;s 8 hexadecimal digits (4 GiB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed or replaced on disk since it was opened as a file dump.  What the dump shows may no longer match the file, and lines that can no longer be read are shown blank.

Close the document and open the file again to see its current content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - File Dump</source>
        <extracomment>%1 is the application&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Saving %2</source>
        <extracomment>%1 is the application&apos;s title, %2 the document&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Open Document</source>
        <extracomment>%1 is the application&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cut off before it finished, so the file may be incomplete.  A copy of the file as it was before that save was kept.

Restore the file from that copy?  (No opens the file as it is now and removes the copy.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Open Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been changed by another program.  Do you want to reload it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry.  This feature is not yet implemented.</source>
        <extracomment>%1 is the application&apos;s title; &quot;File | Save All&quot; names the menu command</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - File | Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This document has been changed.  Save before %1?</source>
        <extracomment>%1 is what is about to happen: &quot;closing&quot; or &quot;reloading&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened. Save anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text (RTF) File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Dump Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This document is open in another window.  Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This document was opened as Read-Only.  Do you want to save the document to the original file anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save document as %1.  

The destination file or folder may be write-protected (read-only) or the destination drive may be full.  Try a different file name or folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closing</source>
        <extracomment>Fills &quot;Save before %1?&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reloading</source>
        <extracomment>Fills &quot;Save before %1?&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFileTabSheet</name>
    <message>
        <source>Exporting %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to paste requested format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Special</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to insert the requested object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Object</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFont</name>
    <message>
        <source>%1, %2 pt</source>
        <extracomment>%1 is the font&apos;s face, %2 its size in points.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, bold</source>
        <extracomment>Each style follows the face and size, after a comma.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, strikeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, underline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFontDialog</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGotoLineForm</name>
    <message>
        <source>Go To Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Line:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TInsertObjectDialog</name>
    <message>
        <source>Insert Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create &amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create from &amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display As Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TInstanceSlot</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 may be changed by other users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot examine the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not belong to this user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is open to other users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what failed, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slot&apos;s path is too long for a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the slot&apos;s lock file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot lock the slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the slot&apos;s socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slot is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot reach the slot&apos;s owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A record must have %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write to the slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot wake the slot&apos;s owner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNewStyleForm</name>
    <message>
        <source>New Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for the new page style:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPageSetupQtDialog</name>
    <message>
        <source> mm</source>
        <extracomment>A unit after a number; keep the leading space.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> CC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The left and right margins together (%1) leave no room to print: together they must be less than the paper&apos;s width, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The top and bottom margins together (%1) leave no room to print: together they must be less than the paper&apos;s height, %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPasteSpecialDialog</name>
    <message>
        <source>Paste Special</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;As:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserts the contents of the Clipboard into your document as %1.</source>
        <extracomment>%1 is what the chosen format gives, e.g. &quot;text without any formatting&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPreferencesForm</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Tool Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat Tool Bar Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons Always Hot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Button Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember Open Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool Bar Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool Bar Captions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captions Below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captions Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Captions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size When Opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Normal or Maximized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Maximized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen Files List:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Word Wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab Stops Every:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Extension:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default &amp;Font</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPrinter</name>
    <message>
        <source>Print to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning:  No printer is installed in Windows.  Therefore, some program functions may not be available or may not operate properly.  For the best results, it is recommended that you install at least one printer driver.<byte value="xd"/>
<byte value="xd"/>
If you do not have a printer available, please install the &quot;Generic / Text Only&quot; printer and set the port to &quot;FILE:&quot;.  <byte value="xd"/>
<byte value="xd"/>
After installing a default printer, exit and restart this program.  If you continue to encounter errors, please contact technical support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Printer Installed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>%1 - Loading </source>
        <extracomment>%1 is the application&apos;s title; the trailing space stays</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQorApplication</name>
    <message>
        <source>Unknown exception.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQorMainForm</name>
    <message>
        <source>Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset: %1 (%2)</source>
        <extracomment>The position in a file dump: %1 the offset in hexadecimal (&quot;0000:0010&quot;), %2 in decimal.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1  Column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error was encountered when sending mail.  MAPI returned an error code of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - File | Send</source>
        <extracomment>The caption of the message: %1 is the program&apos;s title, then the menu path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must close all document windows before changing the Wrap Document Tabs setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must close all document windows before changing the Stay On Top setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading configuration information from the Registry.<byte value="xd"/>
<byte value="xd"/>
If this is the first time that you have run this program, please ignore this warning.<byte value="xd"/>
<byte value="xd"/>
If you have run this program before, this error, although unusual, is not fatal.  However, user configurable options, such as printer selections and page layouts cannot be restored.  Changes you make to your configuration during the current session will, if possible, be saved when you exit the program.  They should then be available when the program is run again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing configuration information to registry.<byte value="xd"/>
<byte value="xd"/>
This error is unusual, but not fatal.  Any changes that you have made to the program&apos;s configuration may not have been saved.  The next time that you start the program, configuration changes that you have made in the current session may not be restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qor Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current configuration information now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore configuration information now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font size must be between %1 and %2 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all open documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current document to a new file or folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 1 Column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New|Create a new document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plain Text          </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new plain text document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rich Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new Rich Text (RTF) document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File Dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new file dump document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open|Open an existing document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a recently used file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Favorites...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the list of favorites to open a file or edit the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save|Save the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current document with to different name or folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all modified documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close|Close the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All|Close all open documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print|Print the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview|Display the current document formatted to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;ge Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setup|Change print margins, orientation, and other settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page St&amp;yle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the style sheet to be used for printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sen&amp;d...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send active document as plain text via electronic mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit|Close all documents and exit the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo|Undo last change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo|Redo last undone change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut|Cut to ClipBoard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy|Copy to ClipBoard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste|Paste from ClipBoard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste &amp;Special...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select format for pasting clipboard contents into document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all text in the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert &amp;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Date|Insert the current date and time into the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert &amp;Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert an embedded object into the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find|Find text in document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace|Replace text in document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Forward|Repeat last search operation forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search &amp;Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seach Backward|Repeat last search operation backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go To Line...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to a specified in the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For&amp;mat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold|Add/remove bold formatting to/from selected text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Italics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italics|Add/remove italic formatting to/from selected text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Underlne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline|Add/remove underline format to/from selected text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font|Set font for selected text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bullet &amp;Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bullets|Toggle paragraph bullet style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph|Set paragraph alignment to left, centered, or right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left|Align paragraph text to the left margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center|Center paragraph text between margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right|Align paragraph text to the right margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;ndent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indent|Indent paragraph to next tab stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Outdent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdent|Outdent paragraph to prior tab stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View document properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Word Wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set word wrap to window, printer page, or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display text without breaking long lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To &amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break long lines to fit within the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To &amp;Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break long lines to fit within the current printer page margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font|Change text font for entire document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset entire document&apos;s font to default for associated style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tab Stops...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set tab stops for entire document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go To Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make first, last, next, or previous tab the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to first document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to last document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to next document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to previous document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display document as plain text, Rich Text, or as a file dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View document as plain ASCII text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View document as Rich Text (RTF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View document as a file dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change program settings and options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Document Types...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Define document types and associations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Style Sheets...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit print styles, headers and footers, and associate with document types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wrap Document Tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrap tabs on multiple rows to fit within window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay On &amp;Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Qor on top of all other windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatic Word Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select entire words when selecting text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Selection &amp;Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show selection bar (the small margin to the left of the text for selecting lines with the mouse)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve Configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current program configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore Configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore configuration to the state last saved or when the program was started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mmands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Procedures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search for Help On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Browse Favorite</source>
        <extracomment>A dialog&apos;s caption: %1 is the program&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search For Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 occurrence replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n occurrences replaced.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - Replace All</source>
        <extracomment>The caption of the message: %1 is the program&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (the file has changed since; it opens as an untitled copy)</source>
        <extracomment>One line of the recovery question: %1 is the document&apos;s file name or title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not closed properly. Recover the unsaved changes of these documents?
</source>
        <extracomment>%1 is the program&apos;s title; the documents follow, one on each line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n journal(s) of unsaved changes cannot be read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>These unsaved changes could not be recovered; what was kept of them stays in %1:

</source>
        <extracomment>%1 is the folder of the journals; the problems follow, one on each line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size|Selected text size in points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Color|Select font color from list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color|Select background color from list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Buttons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQtDialogService</name>
    <message>
        <source>&amp;Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQtTextConverter</name>
    <message>
        <source>The document is nested more than %1 levels deep, which cannot be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 picture was</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n pictures were</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left out: a picture is taken only from a file in the imported file&apos;s own folder or below it, of at most %2 MiB (%3 MiB in all).</source>
        <extracomment>%1 is &quot;1 picture was&quot; or &quot;%n pictures were&quot;; %2 and %3 are sizes in MiB.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQueryOpenFavoritesForm</name>
    <message>
        <source>Open Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>You are about to open the %n files listed above.  Continue?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecoveryStore</name>
    <message>
        <source>cannot make %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot lock in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Cannot open the lock file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot lock the hive (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the hive (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move the damaged hive %1 aside (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No key is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such value (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write to a read-only key (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRichEditControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selection is too large to be copied to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTF cannot be read in plain-text mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The RTF could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRtfConverter</name>
    <message>
        <source>Program attempted to create multiple instances of the TRtfConverter class.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to initialize library (required entry points missing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to initialize library (initialization failed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format invalid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRtfReader</name>
    <message>
        <source>The data is not in the rich text format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No document to read into.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRuxColorPopup</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRuxParser</name>
    <message>
        <source>(untitled)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRuxPreviewForm</name>
    <message>
        <source>First Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prior Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Page View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Page View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Print Preview - %2</source>
        <extracomment>%1 is the application&apos;s title, %2 the document&apos;s file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages %1 and %2 of %3 (text may be clipped at margins - page breaks are representative of true output)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2 (text may be clipped at margins - page breaks are representative of true output)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRuxPrintCancelDialog</name>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages To Print:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages Printed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRuxPrintDialog</name>
    <message>
        <source>%1 is counting the pages of &quot;%2&quot;.

Press Cancel to abort.</source>
        <extracomment>%1 is the application&apos;s title, %2 the document&apos;s file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages %1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file may not replace the document being printed.<byte value="xd"/>
<byte value="xd"/>
Choose another name for the PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range (%1)</source>
        <extracomment>%1 is the pages chosen (&quot;Pages 2-5&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All (%1)</source>
        <extracomment>%1 is every page of the document (&quot;Pages 1-12&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print cancelled by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document could not be printed on &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got no idea what went wrong...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Exception</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRuxRichEdit</name>
    <message>
        <source>Formatted Text (RTF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text with font and paragraph formatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formatted Text (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unformatted Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text without any formatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RichEdit refused to paste object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RichEdit refused to insert object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Failure</source>
        <extracomment>%1 is the reason the file could not be read to its end.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Failure: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Drop Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo Drop Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRuxRichEditStrings</name>
    <message>
        <source>Load Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CreateDynamicInstance() failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load stream.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSafeSave</name>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot follow the link %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot sync the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create a temporary file in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the backup %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot name the backup %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the old content is kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot set the mode of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot sync %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save over the write-protected file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder does not let this user replace %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot inspect %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save over %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSharedLibrary</name>
    <message>
        <source>not an absolute path: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot load %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStyleForm</name>
    <message>
        <source>Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Page Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Page Footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header Borders:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Borders:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footer Borders:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St&amp;yle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Border Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins inside borders (1000ths inches):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border thickness (1000ths inches):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;ifferent First Page Header/Footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;enter Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 pt</source>
        <extracomment>A font&apos;s description: %1 its name, %2 its size in points</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, bold</source>
        <extracomment>Each style the font has is added after its size, in this order</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, strikeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The style name may not be blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qor Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create new style -- style named &quot;%1&quot; already exists.<byte value="xd"/>
<byte value="xd"/>
Try again with a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this style (%1)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qor Delete Style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTabStopsForm</name>
    <message>
        <source>Tab Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab Stops Every:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTextCodec</name>
    <message>
        <source>UTF-8 with BOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-16 LE with BOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-16 BE with BOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-32 LE with BOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-32 BE with BOM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTextConverter</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversion program failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converter does not write this format.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTraceMonitor</name>
    <message>
        <source>The path %1 is too long for a socket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another trace monitor is running (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot listen at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUserName</name>
    <message>
        <source>(unknown)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TViewType</name>
    <message>
        <source>Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Dump</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
