<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Operating system:</source>
        <translation>Sistema operativo:</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Memoria:</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>Espacio libre en disco:</translation>
    </message>
    <message>
        <source>Network protocols:</source>
        <translation>Protocolos de red:</translation>
    </message>
    <message>
        <source>Processor:</source>
        <translation>Procesador:</translation>
    </message>
    <message>
        <source>About Aquavox</source>
        <translation>Acerca de Aquavox</translation>
    </message>
    <message>
        <source>About pages</source>
        <translation>Páginas «Acerca de»</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Synchronized swimming scoring station</source>
        <translation>Estación de puntuación de natación artística</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
    </message>
</context>
<context>
    <name>CSorvDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Edit &amp;Figures...</source>
        <translation>Editar &amp;figuras...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Event</source>
        <translation>&amp;Prueba</translation>
    </message>
    <message>
        <source>&amp;Open Event...</source>
        <translation>&amp;Abrir prueba...</translation>
    </message>
    <message>
        <source>&amp;New Event...</source>
        <translation>&amp;Nueva prueba...</translation>
    </message>
    <message>
        <source>&amp;Edit Event...</source>
        <translation>&amp;Editar prueba...</translation>
    </message>
    <message>
        <source>&amp;Copy Event...</source>
        <translation>&amp;Copiar prueba...</translation>
    </message>
    <message>
        <source>&amp;Delete Event...</source>
        <translation>&amp;Eliminar prueba...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Communications...</source>
        <translation>&amp;Comunicaciones...</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <translation>&amp;Monitor</translation>
    </message>
    <message>
        <source>&amp;Timer Configuration...</source>
        <translation>Configuración del &amp;cronómetro...</translation>
    </message>
    <message>
        <source>&amp;Display...</source>
        <translation>&amp;Pantalla...</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <source>&amp;View Reports...</source>
        <translation>&amp;Ver informes...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Operator&apos;s &amp;Guide</source>
        <translation>&amp;Guía del operador</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>About &amp;Sorv...</source>
        <translation>Acerca de &amp;Sorv...</translation>
    </message>
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
</context>
<context>
    <name>i18n::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Show the station in:</source>
        <translation>&amp;Mostrar la estación en:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Texts written in English by the Aquavox developers.</source>
        <extracomment>Each language&apos;s translation says here who translated the station and that corrections from native speakers are welcome.</extracomment>
        <translatorcomment>Translated by the Aquavox developers as a first draft; review by a native speaker is welcome.</translatorcomment>
        <translation>Traducción al español: primera versión de los desarrolladores de Aquavox. Se agradece la revisión de un hablante nativo.</translation>
    </message>
</context>
<context>
    <name>reports</name>
    <message>
        <source>Technical Draw Order</source>
        <translation>Orden de salida – rutina técnica</translation>
    </message>
    <message>
        <source>Free Draw Order</source>
        <translation>Orden de salida – rutina libre</translation>
    </message>
    <message>
        <source>Start List</source>
        <translation>Lista de salida</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Sorteo</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Nadadora</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Categoría de edad</translation>
    </message>
</context>
</TS>
