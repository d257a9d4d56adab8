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
    <name>CEditJudgeScore</name>
    <message>
        <source>Refused: not a mark from 0 to 10, please re-enter</source>
        <translation>Rechazado: no es una nota de 0 a 10, vuelva a introducirla</translation>
    </message>
</context>
<context>
    <name>CSorvAddDiverDlg</name>
    <message>
        <source>Add/Insert Swimmer</source>
        <translation>Añadir/insertar inscripción</translation>
    </message>
    <message>
        <source>Team Bonus</source>
        <translation>Bonificación de equipo</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Categoría de edad</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Apellido:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Affiliation:</source>
        <translation>Club:</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>Categoría de edad:</translation>
    </message>
    <message>
        <source>Draw number:</source>
        <translation>Número de sorteo:</translation>
    </message>
    <message>
        <source>Team bonus:</source>
        <translation>Bonificación de equipo:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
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
    <message>
        <source>Event Order</source>
        <translation>Orden de salida</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Rosters</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Affiliations</source>
        <translation>Clubes</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>CSorvDlgAffiliations</name>
    <message>
        <source>Team Name:</source>
        <translation>Nombre del club:</translation>
    </message>
    <message>
        <source>Team Abbreviation:</source>
        <translation>Abreviatura:</translation>
    </message>
    <message>
        <source>Add Team</source>
        <translation>Añadir club</translation>
    </message>
    <message>
        <source>Delete Team</source>
        <translation>Eliminar club</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Nombre del club</translation>
    </message>
    <message>
        <source>Abbr</source>
        <translation>Abrev.</translation>
    </message>
</context>
<context>
    <name>CSorvDlgDisplay</name>
    <message>
        <source>First Last</source>
        <translation>Nombre Apellido</translation>
    </message>
    <message>
        <source>Last, First</source>
        <translation>Apellido, Nombre</translation>
    </message>
    <message>
        <source>Last, Abbreviation.</source>
        <translation>Apellido, Inicial.</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Abreviatura</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Opciones de pantalla</translation>
    </message>
    <message>
        <source>Display Output Options:</source>
        <translation>Opciones de salida de la pantalla:</translation>
    </message>
    <message>
        <source>Swimmer Name:</source>
        <translation>Nombre de la nadadora / del nadador:</translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation>Nombre del club:</translation>
    </message>
    <message>
        <source>Unable to save settings!</source>
        <translation>¡No se pueden guardar los ajustes!</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEditFullFigures</name>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Sorteo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Affil</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Cat.</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Edit Figures Scores</source>
        <translation>Editar puntuaciones de figuras</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEditPenalties</name>
    <message>
        <source>Edit Penalties:</source>
        <translation>Editar penalizaciones:</translation>
    </message>
    <message>
        <source>Penalties — %1, %2</source>
        <translation>Penalizaciones — %1, %2</translation>
    </message>
    <message>
        <source>Technical:</source>
        <translation>Técnica:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>Equipo:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEventOrder</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Draw Start Order...</source>
        <translation>Sortear orden de salida...</translation>
    </message>
    <message>
        <source>&amp;Add Swimmer</source>
        <translation>&amp;Añadir inscripción</translation>
    </message>
    <message>
        <source>&amp;Insert Swimmer</source>
        <translation>&amp;Insertar inscripción</translation>
    </message>
    <message>
        <source>&amp;Remove Swimmer</source>
        <translation>&amp;Quitar inscripción</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;Back To Next</source>
        <translation>&amp;Volver a Siguiente</translation>
    </message>
    <message>
        <source>&amp;Make Current</source>
        <translation>A&amp;ctivar</translation>
    </message>
    <message>
        <source>Edit &amp;Score</source>
        <translation>Editar &amp;puntuación</translation>
    </message>
    <message>
        <source>&amp;Technical Score</source>
        <translation>Puntuación &amp;técnica</translation>
    </message>
    <message>
        <source>&amp;Artistic Score</source>
        <translation>Puntuación &amp;artística</translation>
    </message>
    <message>
        <source>&amp;Penalties</source>
        <translation>&amp;Penalizaciones</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Figuras</translation>
    </message>
    <message>
        <source>Team &amp;Bonus</source>
        <translation>&amp;Bonificación de equipo</translation>
    </message>
    <message>
        <source>Edit A&amp;ge Group</source>
        <translation>Editar &amp;categoría de edad</translation>
    </message>
    <message>
        <source>Edit Dra&amp;w Order</source>
        <translation>Editar &amp;sorteo</translation>
    </message>
    <message>
        <source>Edit &amp;Names</source>
        <translation>Editar &amp;nombres</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historial...</translation>
    </message>
</context>
<context>
    <name>CSorvDlgRank</name>
    <message>
        <source>All age groups</source>
        <translation>Todas las categorías de edad</translation>
    </message>
    <message>
        <source>Open age group</source>
        <translation>Categoría de edad absoluta</translation>
    </message>
    <message>
        <source>&amp;Age group:</source>
        <translation>&amp;Categoría de edad:</translation>
    </message>
</context>
<context>
    <name>CSorvDlgRosters</name>
    <message>
        <source>Affiliation:</source>
        <translation>Club:</translation>
    </message>
    <message>
        <source>Event Type:</source>
        <translation>Tipo de prueba:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Apellido:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete Swimmer</source>
        <translation>Eliminar nadadora/nadador</translation>
    </message>
    <message>
        <source>New Swimmer</source>
        <translation>Nueva nadadora/nadador</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Affil</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Prueba</translation>
    </message>
</context>
<context>
    <name>CSorvDlgTest</name>
    <message>
        <source>Cycle On\Off</source>
        <translation>Ciclo encendido\apagado</translation>
    </message>
    <message>
        <source>Show Digit</source>
        <translation>Mostrar dígitos</translation>
    </message>
    <message>
        <source>Show Address</source>
        <translation>Mostrar dirección</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>The scoreboard test functions are not driven by this station</source>
        <translation>Las funciones de prueba del marcador no las maneja este puesto</translation>
    </message>
</context>
<context>
    <name>CSorvEditScores</name>
    <message>
        <source>Judge %1</source>
        <translation>Juez %1</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit Score - Technical Score</source>
        <translation>Editar puntuación - Puntuación técnica</translation>
    </message>
    <message>
        <source>Edit Score - Artistic Score</source>
        <translation>Editar puntuación - Puntuación artística</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Technical Score — %1, %2</source>
        <translation>Puntuación técnica — %1, %2</translation>
    </message>
    <message>
        <source>Artistic Score — %1, %2</source>
        <translation>Puntuación artística — %1, %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>Puntuación de %1</translation>
    </message>
</context>
<context>
    <name>CSorvEventWizard</name>
    <message>
        <source>Event Wizard</source>
        <translation>Asistente de prueba</translation>
    </message>
</context>
<context>
    <name>CSorvEventWizardPP1</name>
    <message>
        <source>Event Name:</source>
        <translation>Nombre de la prueba:</translation>
    </message>
    <message>
        <source>Event Type:</source>
        <translation>Tipo de prueba:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Figures:</source>
        <translation>Figuras:</translation>
    </message>
    <message>
        <source>Technical:</source>
        <translation>Técnica:</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Libre:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Age Groups</source>
        <translation>Categorías de edad</translation>
    </message>
    <message>
        <source>Event Setup</source>
        <translation>Configuración de la prueba</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
</context>
<context>
    <name>CSorvFiguresDlg</name>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Enter Figures Score:</source>
        <translation>Introducir puntuación de figuras:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figuras</translation>
    </message>
</context>
<context>
    <name>CSorvOpenEventDlg</name>
    <message>
        <source>Event Name</source>
        <translation>Nombre de la prueba</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>Abrir prueba</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Editar prueba</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Copy Event</source>
        <translation>Copiar prueba</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Eliminar prueba</translation>
    </message>
</context>
<context>
    <name>CSorvPenComboBox</name>
    <message>
        <source>Refused &quot;%1&quot;: not a penalty from 0 to 10, please re-enter</source>
        <translation>«%1» rechazado: no es una penalización de 0 a 10, vuelva a introducirla</translation>
    </message>
</context>
<context>
    <name>CSorvReportsDlg</name>
    <message>
        <source>Print Report</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>The folder could not be opened: %1</source>
        <translation>No se pudo abrir la carpeta: %1</translation>
    </message>
    <message>
        <source>View Reports</source>
        <translation>Ver informes</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>Elija un informe</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Save &amp;PDF</source>
        <translation>Guardar &amp;PDF</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Imp&amp;rimir...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Abrir carpeta</translation>
    </message>
    <message>
        <source>&amp;Report:</source>
        <translation>&amp;Informe:</translation>
    </message>
    <message>
        <source>Report &amp;folder:</source>
        <translation>&amp;Carpeta de informes:</translation>
    </message>
    <message>
        <source>Report &amp;language:</source>
        <translation>&amp;Idioma de los informes:</translation>
    </message>
    <message>
        <source>The report folder must be a full path, starting with &quot;/&quot;: &quot;%1&quot; is not.</source>
        <translation>La carpeta de informes debe ser una ruta completa que empiece por &quot;/&quot;: &quot;%1&quot; no lo es.</translation>
    </message>
    <message>
        <source>Printed the report</source>
        <translation>Informe impreso</translation>
    </message>
    <message>
        <source>Printed %1 reports</source>
        <translation>%1 informes impresos</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Escrito: %1</translation>
    </message>
    <message>
        <source>Wrote %1 reports, each in its event&apos;s folder in %2</source>
        <translation>%1 informes escritos, cada uno en la carpeta de su prueba en %2</translation>
    </message>
    <message>
        <source>Report Folder</source>
        <translation>Carpeta de informes</translation>
    </message>
    <message>
        <source>Starting List</source>
        <translation>Orden de salida</translation>
    </message>
    <message>
        <source>Figures Results</source>
        <translation>Resultados de figuras</translation>
    </message>
    <message>
        <source>Technical Results(By Draw)</source>
        <translation>Resultados rutina técnica (por sorteo)</translation>
    </message>
    <message>
        <source>Technical Results(By Rank)</source>
        <translation>Resultados rutina técnica (por puesto)</translation>
    </message>
    <message>
        <source>Free Results(By Draw)</source>
        <translation>Resultados rutina libre (por sorteo)</translation>
    </message>
    <message>
        <source>Free Results(By Rank)</source>
        <translation>Resultados rutina libre (por puesto)</translation>
    </message>
    <message>
        <source>Total Results</source>
        <translation>Resultados finales</translation>
    </message>
    <message>
        <source>Marks and Corrections</source>
        <translation>Notas y correcciones</translation>
    </message>
    <message>
        <source>Score Sheets</source>
        <translation>Hojas de puntuación</translation>
    </message>
</context>
<context>
    <name>CSorvSettingsDlg</name>
    <message>
        <source>Warning: Settings between Aquavox and the Console are different, choose which to use:</source>
        <translation>Atención: los ajustes de Aquavox y de la consola son distintos, elija cuáles usar:</translation>
    </message>
    <message>
        <source>Choose settings:</source>
        <translation>Elegir ajustes:</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
    <message>
        <source>Use the console&apos;s settings</source>
        <translation>Usar los ajustes de la consola</translation>
    </message>
    <message>
        <source>Use the station&apos;s settings</source>
        <translation>Usar los ajustes del puesto</translation>
    </message>
</context>
<context>
    <name>CSorvTimerDlg</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Numeric(Fixed-Digit)</source>
        <translation>Numérico (dígitos fijos)</translation>
    </message>
    <message>
        <source>Number of Lines:</source>
        <translation>Número de líneas:</translation>
    </message>
    <message>
        <source>TOD Mode:</source>
        <translation>Modo hora del día:</translation>
    </message>
    <message>
        <source>Multisport Display:</source>
        <translation>Pantalla multideporte:</translation>
    </message>
    <message>
        <source>Show Lead Swimmer:</source>
        <translation>Mostrar la nadadora en cabeza:</translation>
    </message>
    <message>
        <source>Printer Logging</source>
        <translation>Registro en impresora</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Timer Port Configurations</source>
        <translation>Configuración de puertos del cronómetro</translation>
    </message>
    <message>
        <source>Meet Manager Port:</source>
        <translation>Puerto del gestor de competición:</translation>
    </message>
    <message>
        <source>RTD Port:</source>
        <translation>Puerto RTD:</translation>
    </message>
    <message>
        <source>Scoreboard Port:</source>
        <translation>Puerto del marcador:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>ERROR: Unable to save settings!</source>
        <translation>ERROR: ¡No se pueden guardar los ajustes!</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>Error Setting Timer Configuration</source>
        <translation>Error al configurar el cronómetro</translation>
    </message>
</context>
<context>
    <name>EntryCorrections</name>
    <message>
        <source>The penalties could not be stored: %1</source>
        <translation>No se pudieron guardar las penalizaciones: %1</translation>
    </message>
</context>
<context>
    <name>FrameListModel</name>
    <message>
        <source>discarded: %1</source>
        <translation>descartado: %1</translation>
    </message>
    <message>
        <source>in</source>
        <translation>entrada</translation>
    </message>
    <message>
        <source>out</source>
        <translation>salida</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Significado</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Operator&apos;s Guide</source>
        <translation>Guía del operador</translation>
    </message>
</context>
<context>
    <name>ImportPreviewModel</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Rutina</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Inscripción</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Categoría de edad</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
</context>
<context>
    <name>InterchangeFeature</name>
    <message>
        <source>&amp;Import Entries...</source>
        <translation>&amp;Importar inscripciones...</translation>
    </message>
    <message>
        <source>Export &amp;Meet...</source>
        <translation>Exportar la &amp;competición...</translation>
    </message>
    <message>
        <source>Export &amp;Results...</source>
        <translation>Exportar los &amp;resultados...</translation>
    </message>
</context>
<context>
    <name>JudgesFeature</name>
    <message>
        <source>&amp;Judges&apos; Devices...</source>
        <translation>Dispositivos de los &amp;jueces...</translation>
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
    <name>MeetCommands</name>
    <message>
        <source>Export Meet</source>
        <translation>Exportar la competición</translation>
    </message>
    <message>
        <source>Meet documents (*.json)</source>
        <translation>Documentos de competición (*.json)</translation>
    </message>
    <message>
        <source>The meet was written to %1</source>
        <translation>La competición se ha escrito en %1</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exportar los resultados</translation>
    </message>
    <message>
        <source>%1 results files were written to %2</source>
        <translation>Archivos de resultados escritos en %2: %1</translation>
    </message>
</context>
<context>
    <name>MeetSession</name>
    <message>
        <source>Unable to restore a backup while scoring is open! Finish scoring or choose Back to Next</source>
        <translation>¡No se puede restaurar una copia de seguridad con la puntuación abierta! Termine de puntuar o elija Volver a Siguiente</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Aquavox?</source>
        <translation>¿Seguro que quiere salir de Aquavox?</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Show &amp;heartbeats</source>
        <translation>Mostrar &amp;latidos</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Mostrar registro</translation>
    </message>
    <message>
        <source>Load earlier lines</source>
        <translation>Cargar líneas anteriores</translation>
    </message>
    <message>
        <source>Log:</source>
        <translation>Registro:</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>text in the frame or its meaning</source>
        <translation>texto de la trama o de su significado</translation>
    </message>
    <message>
        <source>Paused: 1 new frame held</source>
        <translation>En pausa: 1 trama nueva retenida</translation>
    </message>
    <message numerus="yes">
        <source>Paused: %n new frames held</source>
        <translation>
            <numerusform>En pausa: %n trama nueva retenida</numerusform>
            <numerusform>En pausa: %n tramas nuevas retenidas</numerusform>
        </translation>
    </message>
    <message>
        <source>, 1 older one only in the log</source>
        <translation>, 1 más antigua solo en el registro</translation>
    </message>
    <message numerus="yes">
        <source>, %n older ones only in the log</source>
        <translation>
            <numerusform>, %n más antigua solo en el registro</numerusform>
            <numerusform>, %n más antiguas solo en el registro</numerusform>
        </translation>
    </message>
    <message>
        <source>The frame log %1 cannot be read.</source>
        <translation>No se puede leer el registro de tramas %1.</translation>
    </message>
    <message>
        <source>1 unreadable line</source>
        <translation>1 línea ilegible</translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines</source>
        <translation>
            <numerusform>%n línea ilegible</numerusform>
            <numerusform>%n líneas ilegibles</numerusform>
        </translation>
    </message>
    <message>
        <source>1 overlong line</source>
        <translation>1 línea demasiado larga</translation>
    </message>
    <message numerus="yes">
        <source>%n overlong lines</source>
        <translation>
            <numerusform>%n línea demasiado larga</numerusform>
            <numerusform>%n líneas demasiado largas</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out of the log: %1.</source>
        <translation>Omitido del registro: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The last line is still being written and is not shown.</source>
        <translation>La última línea aún se está escribiendo y no se muestra.</translation>
    </message>
</context>
<context>
    <name>PortSetupDialog</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Hardware (RTS/CTS)</source>
        <translation>Hardware (RTS/CTS)</translation>
    </message>
    <message>
        <source>Software (XON/XOFF)</source>
        <translation>Software (XON/XOFF)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Velocidad (baudios):</translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation>Bits de datos:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Paridad:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Bits de parada:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Control de flujo:</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>RankModel</name>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Categoría de edad</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>Puntuación total</translation>
    </message>
</context>
<context>
    <name>ReasonBox</name>
    <message>
        <source>Why the value is corrected (required)</source>
        <translation>Por qué se corrige el valor (obligatorio)</translation>
    </message>
    <message>
        <source>Needed: the results are official</source>
        <translation>Obligatorio: los resultados son oficiales</translation>
    </message>
    <message>
        <source>A reason is needed: %1. The correction makes them unofficial again.</source>
        <translation>Se necesita un motivo: %1. La corrección los vuelve a hacer no oficiales.</translation>
    </message>
    <message>
        <source>A correction needs a reason: type in the Reason box why the value is changed.</source>
        <translation>Una corrección necesita un motivo: escriba en la casilla Motivo por qué cambia el valor.</translation>
    </message>
</context>
<context>
    <name>RoutineLimitsPage</name>
    <message>
        <source>Technical Routine Time Limits:</source>
        <translation>Límites de tiempo de la rutina técnica:</translation>
    </message>
    <message>
        <source>Free Routine Time Limits:</source>
        <translation>Límites de tiempo de la rutina libre:</translation>
    </message>
    <message>
        <source>Deck Time:</source>
        <translation>Tiempo en el borde:</translation>
    </message>
    <message>
        <source>Deck Penalty:</source>
        <translation>Penalización en el borde:</translation>
    </message>
    <message>
        <source>Routine Time:</source>
        <translation>Tiempo de la rutina:</translation>
    </message>
    <message>
        <source>Routine Penalty:</source>
        <translation>Penalización de la rutina:</translation>
    </message>
    <message>
        <source>Allowance:</source>
        <translation>Tolerancia:</translation>
    </message>
    <message>
        <source>Team Time:</source>
        <translation>Tiempo de equipo:</translation>
    </message>
    <message>
        <source>Team Penalty:</source>
        <translation>Penalización de equipo:</translation>
    </message>
    <message>
        <source>Judges:</source>
        <translation>Jueces:</translation>
    </message>
    <message>
        <source>Panels:</source>
        <translation>Paneles:</translation>
    </message>
    <message>
        <source>Event Setup</source>
        <translation>Configuración de la prueba</translation>
    </message>
</context>
<context>
    <name>ScoreArea</name>
    <message>
        <source>Remaining</source>
        <translation>Restantes</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Team pen.</source>
        <translation>Pen. equipo</translation>
    </message>
    <message>
        <source>Time pen.</source>
        <translation>Pen. tiempo</translation>
    </message>
    <message>
        <source>Tech. pen.</source>
        <translation>Pen. técn.</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Rutina</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Team time</source>
        <translation>Tiempo equipo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Tech</source>
        <translation>Técn.</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>En blanco</translation>
    </message>
    <message>
        <source>Dropped by the trimmed mean</source>
        <translation>Descartada por la media recortada</translation>
    </message>
    <message>
        <source>Combination events only: a combination whose team time stays under the event&apos;s team time limit takes the team penalty.</source>
        <translation>Solo pruebas de combinada: una combinada cuyo tiempo de equipo queda por debajo del límite de la prueba recibe la penalización de equipo.</translation>
    </message>
    <message>
        <source>Start routine clock</source>
        <translation>Iniciar el reloj de la rutina</translation>
    </message>
    <message>
        <source>Stop routine clock</source>
        <translation>Parar el reloj de la rutina</translation>
    </message>
    <message>
        <source>Start deck clock</source>
        <translation>Iniciar el reloj de borde</translation>
    </message>
    <message>
        <source>Stop deck clock</source>
        <translation>Parar el reloj de borde</translation>
    </message>
    <message>
        <source>Start team time clock</source>
        <translation>Iniciar el reloj de tiempo de equipo</translation>
    </message>
    <message>
        <source>Stop team time clock</source>
        <translation>Parar el reloj de tiempo de equipo</translation>
    </message>
    <message>
        <source>Reset clocks</source>
        <translation>Poner los relojes a cero</translation>
    </message>
    <message>
        <source>Technical routine</source>
        <translation>Rutina técnica</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Rutina libre</translation>
    </message>
    <message>
        <source>Scoreboard technical</source>
        <translation>Marcador: técnica</translation>
    </message>
    <message>
        <source>Scoreboard artistic</source>
        <translation>Marcador: artística</translation>
    </message>
    <message>
        <source>Scoreboard total</source>
        <translation>Marcador: total</translation>
    </message>
    <message>
        <source>Scoreboard blank</source>
        <translation>Marcador: en blanco</translation>
    </message>
</context>
<context>
    <name>SwimmerFlow</name>
    <message>
        <source>The current entry could not be changed: %1</source>
        <translation>No se pudo cambiar la inscripción actual: %1</translation>
    </message>
    <message>
        <source>Must have a current swimmer!</source>
        <translation>¡Debe haber una nadadora o un nadador actual!</translation>
    </message>
    <message>
        <source>The next entry could not be made current: %1</source>
        <translation>No se pudo activar la inscripción siguiente: %1</translation>
    </message>
    <message>
        <source>Event is over!</source>
        <translation>¡La prueba ha terminado!</translation>
    </message>
    <message>
        <source>ERROR: Must have an active swimmer! </source>
        <translation>ERROR: ¡debe haber una nadadora o un nadador activo! </translation>
    </message>
    <message>
        <source>The entry being scored is no longer in the draw order; nothing was stored. Choose Back to Next.</source>
        <translation>La inscripción que se puntúa ya no está en el orden de salida; no se guardó nada. Elija Volver a Siguiente.</translation>
    </message>
    <message>
        <source>The score could not be stored: %1
Scoring stays open.</source>
        <translation>No se pudo guardar la puntuación: %1
La puntuación sigue abierta.</translation>
    </message>
    <message>
        <source>Back To Next could not be recorded: %1</source>
        <translation>No se pudo registrar Volver a Siguiente: %1</translation>
    </message>
    <message>
        <source>Unable to change states when scoring is open! Finish scoring or choose Back to Next</source>
        <translation>¡No se puede cambiar de estado con la puntuación abierta! Termine de puntuar o elija Volver a Siguiente</translation>
    </message>
    <message>
        <source>ERROR: Must have current swimmer!</source>
        <translation>ERROR: ¡debe haber una nadadora o un nadador actual!</translation>
    </message>
</context>
<context>
    <name>audit::HistoryDialog</name>
    <message>
        <source>History - %1</source>
        <translation>Historial - %1</translation>
    </message>
    <message>
        <source>No changes recorded for %1.</source>
        <translation>No hay cambios registrados para %1.</translation>
    </message>
    <message>
        <source>Changes of %1, newest first:</source>
        <translation>Cambios de %1, los más recientes primero:</translation>
    </message>
    <message>
        <source>Changes of %1, newest first</source>
        <translation>Cambios de %1, los más recientes primero</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>audit::HistoryModel</name>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 (correction)</source>
        <translation>%1 (corrección)</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Qué</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Rutina</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Panel score</source>
        <translation>Puntuación del panel</translation>
    </message>
    <message>
        <source>Technical penalty</source>
        <translation>Penalización técnica</translation>
    </message>
    <message>
        <source>Time penalty</source>
        <translation>Penalización de tiempo</translation>
    </message>
    <message>
        <source>Team penalty</source>
        <translation>Penalización de equipo</translation>
    </message>
    <message>
        <source>Figures score</source>
        <translation>Puntuación de figuras</translation>
    </message>
    <message>
        <source>Team bonus</source>
        <translation>Bonificación de equipo</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Draw order</source>
        <translation>Orden de salida</translation>
    </message>
    <message>
        <source>Draw number</source>
        <translation>Número de sorteo</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Results confirmed</source>
        <translation>Resultados confirmados</translation>
    </message>
    <message>
        <source>Confirmation withdrawn</source>
        <translation>Confirmación retirada</translation>
    </message>
    <message>
        <source>%1, panel %2, judge %3</source>
        <translation>%1, panel %2, juez %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Age group</source>
        <translation>Categoría de edad</translation>
    </message>
</context>
<context>
    <name>consolelink::FrameWords</name>
    <message>
        <source>number of lines</source>
        <translation>número de líneas</translation>
    </message>
    <message>
        <source>scoreboard port type</source>
        <translation>tipo de puerto del marcador</translation>
    </message>
    <message>
        <source>RTD port type</source>
        <translation>tipo de puerto RTD</translation>
    </message>
    <message>
        <source>meet manager port type</source>
        <translation>tipo de puerto del gestor de competición</translation>
    </message>
    <message>
        <source>printer logging</source>
        <translation>registro en impresora</translation>
    </message>
    <message>
        <source>multisport display</source>
        <translation>pantalla multideporte</translation>
    </message>
    <message>
        <source>Not a frame: no SOH at its start or no STX after the header</source>
        <translation>No es una trama: sin SOH al principio o sin STX tras la cabecera</translation>
    </message>
    <message>
        <source>Not a frame: its size differs from the declared data length</source>
        <translation>No es una trama: su tamaño no coincide con la longitud de datos declarada</translation>
    </message>
    <message>
        <source>Not a frame: no EOT at its end</source>
        <translation>No es una trama: sin EOT al final</translation>
    </message>
    <message>
        <source>Not a frame: wrong check characters</source>
        <translation>No es una trama: caracteres de control erróneos</translation>
    </message>
    <message>
        <source>Not a frame: a mark whose judge is not two digits</source>
        <translation>No es una trama: una nota cuyo juez no tiene dos dígitos</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>sin nota</translation>
    </message>
    <message>
        <source>Judge %1, panel code &quot;%2&quot;: %3 (ignored: no such panel)</source>
        <translation>Juez %1, código de panel «%2»: %3 (ignorado: no existe ese panel)</translation>
    </message>
    <message>
        <source>Judge %1, panel %2: %3 (no such judge)</source>
        <translation>Juez %1, panel %2: %3 (no existe ese juez)</translation>
    </message>
    <message>
        <source>Judge %1, panel %2: %3</source>
        <translation>Juez %1, panel %2: %3</translation>
    </message>
    <message>
        <source>no marks</source>
        <translation>sin notas</translation>
    </message>
    <message>
        <source>draw %1</source>
        <translation>sorteo %1</translation>
    </message>
    <message>
        <source>technical</source>
        <translation>técnica</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source> (page %1)</source>
        <translation> (página %1)</translation>
    </message>
    <message>
        <source> (page %1, %2)</source>
        <translation> (página %1, %2)</translation>
    </message>
    <message>
        <source>, %1 data bytes instead of %2</source>
        <translation>, %1 bytes de datos en lugar de %2</translation>
    </message>
    <message>
        <source>; panel %1: %2</source>
        <translation>; panel %1: %2</translation>
    </message>
    <message>
        <source>Next entry</source>
        <translation>Inscripción siguiente</translation>
    </message>
    <message>
        <source>Score accepted</source>
        <translation>Puntuación aceptada</translation>
    </message>
    <message>
        <source>Back to next</source>
        <translation>Volver al siguiente</translation>
    </message>
    <message>
        <source>Entry to score</source>
        <translation>Inscripción a puntuar</translation>
    </message>
    <message>
        <source>; penalties %1</source>
        <translation>; penalizaciones %1</translation>
    </message>
    <message>
        <source>Scoreboard: blank page</source>
        <translation>Marcador: página en blanco</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Artistic</source>
        <translation>Artístico</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Scoreboard: %1</source>
        <translation>Marcador: %1</translation>
    </message>
    <message>
        <source>page</source>
        <translation>página</translation>
    </message>
    <message>
        <source>, place %1</source>
        <translation>, puesto %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Judge status: marks in from panel 1: %1; panel 2: %2</source>
        <translation>Estado de los jueces: notas recibidas del panel 1: %1; panel 2: %2</translation>
    </message>
    <message>
        <source>Console settings, too short to read (%1 characters)</source>
        <translation>Ajustes de la consola, demasiado cortos para leerlos (%1 caracteres)</translation>
    </message>
    <message>
        <source>Console settings: number of lines %1, multisport display %2, scoreboard port type %3, RTD port type %4, meet manager port type %5, printer logging %6</source>
        <translation>Ajustes de la consola: número de líneas %1, pantalla multideporte %2, tipo de puerto del marcador %3, tipo de puerto RTD %4, tipo de puerto del gestor de competición %5, registro en impresora %6</translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <translation>Confirmado</translation>
    </message>
    <message>
        <source>Refused by the console</source>
        <translation>Rechazado por la consola</translation>
    </message>
    <message>
        <source>Refusal of a frame that failed its checks</source>
        <translation>Rechazo de una trama que no superó las comprobaciones</translation>
    </message>
    <message>
        <source>Link restored</source>
        <translation>Enlace restablecido</translation>
    </message>
    <message>
        <source>Heartbeat</source>
        <translation>Latido</translation>
    </message>
    <message>
        <source>Reset the console</source>
        <translation>Reiniciar la consola</translation>
    </message>
    <message>
        <source>Asks for the console&apos;s settings</source>
        <translation>Pide los ajustes de la consola</translation>
    </message>
    <message>
        <source>Judges per panel: %1</source>
        <translation>Jueces por panel: %1</translation>
    </message>
    <message>
        <source>Panels: %1</source>
        <translation>Paneles: %1</translation>
    </message>
    <message>
        <source>%1 (typed at the station)</source>
        <translation>%1 (tecleado en la estación)</translation>
    </message>
    <message>
        <source>Setting: %1 %2</source>
        <translation>Ajuste: %1 %2</translation>
    </message>
    <message>
        <source>Red light: the console says the link is lost</source>
        <translation>Luz roja: la consola indica que se perdió el enlace</translation>
    </message>
    <message>
        <source>Message %1 (not one the station uses), parameter %2, %3 data bytes</source>
        <translation>Mensaje %1 (no lo usa la estación), parámetro %2, %3 bytes de datos</translation>
    </message>
</context>
<context>
    <name>dialogs::Routine</name>
    <message>
        <source>Technical routine</source>
        <translation>Rutina técnica</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Rutina libre</translation>
    </message>
</context>
<context>
    <name>events</name>
    <message>
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Duet</source>
        <translation>Dúo</translation>
    </message>
    <message>
        <source>Trio</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Combinado</translation>
    </message>
    <message>
        <source>ERROR: Unable to save the event!</source>
        <translation>ERROR: ¡no se puede guardar la prueba!</translation>
    </message>
    <message>
        <source>Invalid score, please re-enter</source>
        <translation>Puntuación no válida, vuelva a introducirla</translation>
    </message>
    <message>
        <source>Technical routine</source>
        <translation>Rutina técnica</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Rutina libre</translation>
    </message>
    <message>
        <source>Watermark Load FAILED</source>
        <translation>Error al cargar la marca de agua</translation>
    </message>
    <message>
        <source>Banner Load FAILED</source>
        <translation>Error al cargar el banner</translation>
    </message>
    <message>
        <source>Header Load FAILED</source>
        <translation>Error al cargar la cabecera</translation>
    </message>
    <message>
        <source>ERROR: Percentages do not match 100%!</source>
        <translation>ERROR: ¡los porcentajes no suman el 100 %!</translation>
    </message>
    <message>
        <source>ERROR: Cannot have a figures only competition!</source>
        <translation>ERROR: ¡no puede haber una prueba solo de figuras!</translation>
    </message>
    <message>
        <source>ERROR: Must have an event name!</source>
        <translation>ERROR: ¡la prueba debe tener un nombre!</translation>
    </message>
    <message>
        <source>ERROR: Must have an event type!</source>
        <translation>ERROR: ¡la prueba debe tener un tipo!</translation>
    </message>
    <message>
        <source>ERROR: There is already an event with this name!</source>
        <translation>ERROR: ¡ya existe una prueba con este nombre!</translation>
    </message>
    <message>
        <source>Invalid Deck Time!</source>
        <translation>¡Tiempo en el borde no válido!</translation>
    </message>
    <message>
        <source>Invalid Deck Penalty!</source>
        <translation>¡Penalización en el borde no válida!</translation>
    </message>
    <message>
        <source>Invalid Routine Allowance!</source>
        <translation>¡Tolerancia de la rutina no válida!</translation>
    </message>
    <message>
        <source>Invalid Routine Penalty!</source>
        <translation>¡Penalización de la rutina no válida!</translation>
    </message>
    <message>
        <source>Invalid Routine Time!</source>
        <translation>¡Tiempo de la rutina no válido!</translation>
    </message>
    <message>
        <source>Invalid Team Time!</source>
        <translation>¡Tiempo de equipo no válido!</translation>
    </message>
    <message>
        <source>Invalid Team Penalty!</source>
        <translation>¡Penalización de equipo no válida!</translation>
    </message>
    <message>
        <source>Must Select An Event To Open!</source>
        <translation>¡Debe seleccionar una prueba para abrir!</translation>
    </message>
    <message>
        <source>Must Select An Event To Delete!</source>
        <translation>¡Debe seleccionar una prueba para eliminar!</translation>
    </message>
    <message>
        <source>This will re-open the current event, continue?</source>
        <translation>Se volverá a abrir la prueba actual. ¿Continuar?</translation>
    </message>
    <message>
        <source>Unable to add new record!</source>
        <translation>¡No se puede añadir el nuevo registro!</translation>
    </message>
    <message>
        <source>Unable to delete an open event!</source>
        <translation>¡No se puede eliminar una prueba abierta!</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>ERROR Deleting Event!</source>
        <translation>¡ERROR al eliminar la prueba!</translation>
    </message>
    <message>
        <source>ERROR: The figures scores could not be saved; nothing was changed.</source>
        <translation>ERROR: no se pudieron guardar las puntuaciones de figuras; no se cambió nada.</translation>
    </message>
    <message>
        <source>Must enter a last name, or press cancel</source>
        <translation>Escriba un apellido o pulse Cancelar</translation>
    </message>
    <message>
        <source>Swimmer already exists in the order!</source>
        <translation>¡La inscripción ya está en el orden de salida!</translation>
    </message>
    <message>
        <source>The draw number must be a whole number, or press cancel</source>
        <translation>El número de sorteo debe ser un número entero, o pulse Cancelar</translation>
    </message>
    <message>
        <source>Choose the entry&apos;s age group: the event ranks by age group.</source>
        <translation>Elija la categoría de edad de la inscripción: la prueba clasifica por categoría de edad.</translation>
    </message>
    <message>
        <source>ERROR: Must select a diver to delete!</source>
        <translation>ERROR: ¡debe seleccionar la inscripción que desea eliminar!</translation>
    </message>
    <message>
        <source>Error: Must select a swimmer!</source>
        <translation>Error: ¡debe seleccionar una inscripción!</translation>
    </message>
    <message>
        <source>Cannot move the top diver up!</source>
        <translation>¡No se puede subir la primera inscripción!</translation>
    </message>
    <message>
        <source>Cannot move the bottom diver down!</source>
        <translation>¡No se puede bajar la última inscripción!</translation>
    </message>
    <message>
        <source>ERROR deleting order!</source>
        <translation>¡ERROR al eliminar del orden de salida!</translation>
    </message>
    <message>
        <source>ERROR: The draw order could not be changed; nothing was changed.</source>
        <translation>ERROR: no se pudo cambiar el orden de salida; no se cambió nada.</translation>
    </message>
    <message>
        <source>ERROR: Team already exists</source>
        <translation>ERROR: el club ya existe</translation>
    </message>
    <message>
        <source>Warning: Deleting this affiliation will also delete all divers associated with it, continue?</source>
        <translation>Atención: al eliminar este club también se eliminan todas sus nadadoras y nadadores. ¿Continuar?</translation>
    </message>
    <message>
        <source>Unable to delete the UNATTACHED team</source>
        <translation>No se puede eliminar el club UNATTACHED</translation>
    </message>
    <message>
        <source>A New swimmer already exists that is Unassigned, please modify it instead</source>
        <translation>Ya existe una nadadora o un nadador nuevo sin asignar; modifíquelo</translation>
    </message>
    <message>
        <source>ERROR: swimmer already exists</source>
        <translation>ERROR: la nadadora o el nadador ya existe</translation>
    </message>
    <message>
        <source>ERROR: The change could not be saved; nothing was changed.</source>
        <translation>ERROR: no se pudo guardar el cambio; no se cambió nada.</translation>
    </message>
    <message>
        <source>Type the referee&apos;s name: results are confirmed in the referee&apos;s name.</source>
        <translation>Escriba el nombre del juez árbitro: los resultados se confirman en su nombre.</translation>
    </message>
</context>
<context>
    <name>events::ConfirmResults</name>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>technical</source>
        <translation>técnica</translation>
    </message>
    <message>
        <source>the %1 results of &quot;%2&quot; are official (confirmed by %3)</source>
        <translation>los resultados de la rutina %1 de «%2» son oficiales (confirmados por %3)</translation>
    </message>
    <message>
        <source> and </source>
        <translation>/</translation>
    </message>
    <message>
        <source>Confirm &amp;Results...</source>
        <translation>Confirmar &amp;resultados...</translation>
    </message>
    <message>
        <source>There is no event whose results could be confirmed.</source>
        <translation>No hay ninguna prueba cuyos resultados se puedan confirmar.</translation>
    </message>
    <message>
        <source>The event cannot be read: %1</source>
        <translation>No se puede leer la prueba: %1</translation>
    </message>
    <message>
        <source>the %1 routine of &quot;%2&quot;</source>
        <translation>la rutina %1 de «%2»</translation>
    </message>
    <message>
        <source>The %1 routine of &quot;%2&quot; is not swum in this event: it has no results to confirm.</source>
        <translation>La rutina %1 de «%2» no se nada en esta prueba: no tiene resultados que confirmar.</translation>
    </message>
    <message>
        <source>An entry of %1 is being scored. Accept it, or choose Back To Next, before its results are confirmed.</source>
        <translation>Se está puntuando una inscripción de %1. Acéptela, o elija Volver a Siguiente, antes de confirmar los resultados.</translation>
    </message>
    <message>
        <source>The %1 routine of &quot;%2&quot; has no entries: there are no results to confirm.</source>
        <translation>La rutina %1 de «%2» no tiene inscripciones: no hay resultados que confirmar.</translation>
    </message>
    <message>
        <source>1 entry of %1 has no score yet.</source>
        <translation>1 inscripción de %1 aún no tiene puntuación.</translation>
    </message>
    <message>
        <source>%1 entries of %2 have no score yet.</source>
        <translation>%1 inscripciones de %2 aún no tienen puntuación.</translation>
    </message>
    <message>
        <source>Confirm the results as they are?</source>
        <translation>¿Confirmar los resultados tal como están?</translation>
    </message>
    <message>
        <source>The %1 results of &quot;%2&quot; were confirmed by %3, %4. Confirm them again in the name of %5?</source>
        <translation>Los resultados de la rutina %1 de «%2» fueron confirmados por %3, %4. ¿Confirmarlos de nuevo en nombre de %5?</translation>
    </message>
    <message>
        <source>The confirmation could not be stored: %1</source>
        <translation>No se pudo guardar la confirmación: %1</translation>
    </message>
    <message>
        <source>The %1 results of &quot;%2&quot; are official: confirmed by %3, %4.</source>
        <translation>Los resultados de la rutina %1 de «%2» son oficiales: confirmados por %3, %4.</translation>
    </message>
</context>
<context>
    <name>events::ConfirmResultsDialog</name>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Prueba:</translation>
    </message>
    <message>
        <source>&amp;Routine:</source>
        <translation>&amp;Rutina:</translation>
    </message>
    <message>
        <source>Results now:</source>
        <translation>Resultados ahora:</translation>
    </message>
    <message>
        <source>Re&amp;feree:</source>
        <translation>&amp;Juez árbitro:</translation>
    </message>
    <message>
        <source>Confirming makes the routine&apos;s results official on every page, PDF and live page. A later correction needs a reason and makes them unofficial again.</source>
        <translation>Al confirmar, los resultados de la rutina pasan a ser oficiales en cada página, PDF y página en directo. Una corrección posterior necesita un motivo y los vuelve no oficiales.</translation>
    </message>
    <message>
        <source>&amp;Confirm</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>Confirm Results</source>
        <translation>Confirmar resultados</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>The event swims no routine.</source>
        <translation>La prueba no tiene ninguna rutina.</translation>
    </message>
</context>
<context>
    <name>events::EventOrderModel</name>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Categoría de edad</translation>
    </message>
    <message>
        <source>Technical Merit</source>
        <translation>Mérito técnico</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Artistic Impression</source>
        <translation>Impresión artística</translation>
    </message>
    <message>
        <source>Overall Impression</source>
        <translation>Impresión general</translation>
    </message>
    <message>
        <source>Penalties</source>
        <translation>Penalizaciones</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>events::MeetDetailsCommand</name>
    <message>
        <source>Meet &amp;Details...</source>
        <translation>&amp;Datos de la competición...</translation>
    </message>
    <message>
        <source>The meet&apos;s details could not be stored: %1</source>
        <translation>No se pudieron guardar los datos de la competición: %1</translation>
    </message>
</context>
<context>
    <name>events::MeetDetailsDialog</name>
    <message>
        <source>Meet &amp;name:</source>
        <translation>&amp;Nombre de la competición:</translation>
    </message>
    <message>
        <source>&amp;Venue:</source>
        <translation>&amp;Sede:</translation>
    </message>
    <message>
        <source>&amp;First day:</source>
        <translation>&amp;Primer día:</translation>
    </message>
    <message>
        <source>&amp;Last day:</source>
        <translation>Ú&amp;ltimo día:</translation>
    </message>
    <message>
        <source>These head every report page, PDF and live page. Leave the last day at None for a meet of one day.</source>
        <translation>Encabezan cada página de informe, PDF y página en directo. Deje el último día en Ninguno para una competición de un día.</translation>
    </message>
    <message>
        <source>Meet Details</source>
        <translation>Datos de la competición</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Give the first day of the meet too, or leave the last day at None.</source>
        <translation>Indique también el primer día de la competición, o deje el último día en Ninguno.</translation>
    </message>
    <message>
        <source>The last day comes before the first day.</source>
        <translation>El último día es anterior al primer día.</translation>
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
    <name>interchange</name>
    <message>
        <source>Random order</source>
        <translation>Orden aleatorio</translation>
    </message>
    <message>
        <source>Technical routine&apos;s order kept</source>
        <translation>Se mantiene el orden de la rutina técnica</translation>
    </message>
    <message>
        <source>Reverse of the technical standings</source>
        <translation>Inverso de la clasificación técnica</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Technical, Free</source>
        <translation>Técnica, Libre</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>The import could not begin: %1</source>
        <translation>No se pudo iniciar la importación: %1</translation>
    </message>
    <message>
        <source>%1 line(s) of the file are refused; nothing was imported</source>
        <translation>Líneas del archivo rechazadas: %1; no se importó nada</translation>
    </message>
    <message>
        <source>The import failed and nothing was imported: %1</source>
        <translation>La importación falló y no se importó nada: %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>Ya existe</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Rechazada</translation>
    </message>
    <message>
        <source>%1; nothing can be imported.</source>
        <translation>%1; no se puede importar nada.</translation>
    </message>
    <message>
        <source>%1 entries, %2 swimmers and %3 teams to add; %4 lines already in the meet; %5 lines refused.</source>
        <translation>Para añadir: inscripciones %1, nadadoras y nadadores %2, clubes %3; líneas ya en la competición: %4; líneas rechazadas: %5.</translation>
    </message>
    <message>
        <source>Nothing is imported while a line is refused.</source>
        <translation>No se importa nada mientras haya una línea rechazada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>«%1» como %2</translation>
    </message>
    <message>
        <source>the event chosen for the whole file</source>
        <translation>la prueba elegida para todo el archivo</translation>
    </message>
    <message>
        <source>the routine chosen for the whole file</source>
        <translation>la rutina elegida para todo el archivo</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>Columnas: %1</translation>
    </message>
    <message>
        <source>The start order cannot be drawn while scoring is open.</source>
        <translation>El orden de salida no se puede sortear mientras la puntuación está abierta.</translation>
    </message>
    <message>
        <source>The start order cannot be drawn: an entry of this routine is already scored.</source>
        <translation>El orden de salida no se puede sortear: una inscripción de esta rutina ya está puntuada.</translation>
    </message>
    <message>
        <source>The routine has no entries to draw.</source>
        <translation>La rutina no tiene inscripciones para sortear.</translation>
    </message>
    <message>
        <source>Only the free routine can follow the technical routine&apos;s order or standings.</source>
        <translation>Solo la rutina libre puede seguir el orden o la clasificación de la rutina técnica.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>the event &quot;%1&quot; is not in the meet</source>
        <translation>la prueba «%1» no está en la competición</translation>
    </message>
    <message>
        <source>the age group &quot;%1&quot; is not one of the event&apos;s (%2)</source>
        <translation>la categoría de edad «%1» no es una de las de la prueba (%2)</translation>
    </message>
    <message>
        <source>the event has no date, so the birth year gives no age group</source>
        <translation>la prueba no tiene fecha, así que el año de nacimiento no da ninguna categoría de edad</translation>
    </message>
    <message>
        <source>no age group of the event (%1) fits the birth year %2</source>
        <translation>ninguna categoría de edad de la prueba (%1) corresponde al año de nacimiento %2</translation>
    </message>
    <message>
        <source>a team bonus is given, but the event is not a Team event</source>
        <translation>se da una bonificación de equipo, pero la prueba no es de equipo</translation>
    </message>
    <message>
        <source>technical already in line %1</source>
        <translation>técnica ya en la línea %1</translation>
    </message>
    <message>
        <source>technical already in the meet</source>
        <translation>técnica ya en la competición</translation>
    </message>
    <message>
        <source>free already in line %1</source>
        <translation>libre ya en la línea %1</translation>
    </message>
    <message>
        <source>free already in the meet</source>
        <translation>libre ya en la competición</translation>
    </message>
    <message>
        <source>the age group &quot;%1&quot; differs from the entry&apos;s &quot;%2&quot; in its other routine</source>
        <translation>la categoría de edad «%1» difiere de la de la inscripción («%2») en su otra rutina</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in line %3, in the technical routine</source>
        <translation>el número de sorteo %1 es el de %2 en la línea %3, en la rutina técnica</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in the meet, in the technical routine</source>
        <translation>el número de sorteo %1 es el de %2 en la competición, en la rutina técnica</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in line %3, in the free routine</source>
        <translation>el número de sorteo %1 es el de %2 en la línea %3, en la rutina libre</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in the meet, in the free routine</source>
        <translation>el número de sorteo %1 es el de %2 en la competición, en la rutina libre</translation>
    </message>
    <message>
        <source>already in line %1</source>
        <translation>ya en la línea %1</translation>
    </message>
    <message>
        <source>already on the team&apos;s roster</source>
        <translation>ya en la plantilla del club</translation>
    </message>
    <message>
        <source>new team &quot;%1&quot;</source>
        <translation>nuevo club «%1»</translation>
    </message>
    <message>
        <source>the event is empty</source>
        <translation>la prueba está vacía</translation>
    </message>
    <message>
        <source>the routine &quot;%1&quot; is not one of technical, free, both or member</source>
        <extracomment>The file&apos;s words for a routine stay in English: technical, free, both, member.</extracomment>
        <translation>la rutina «%1» no es una de technical, free, both o member</translation>
    </message>
    <message>
        <source>the last name is empty</source>
        <translation>el apellido está vacío</translation>
    </message>
    <message>
        <source>a name holds a line break or another control character</source>
        <translation>un nombre contiene un salto de línea u otro carácter de control</translation>
    </message>
    <message>
        <source>a name is longer than %1 characters</source>
        <translation>un nombre tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>the team holds a line break or another control character</source>
        <translation>el club contiene un salto de línea u otro carácter de control</translation>
    </message>
    <message>
        <source>the team name is longer than %1 characters</source>
        <translation>el nombre del club tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>the team abbreviation &quot;%1&quot; is longer than %2 characters</source>
        <translation>la abreviatura del club «%1» tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>the birth year &quot;%1&quot; is not a year</source>
        <translation>el año de nacimiento «%1» no es un año</translation>
    </message>
    <message>
        <source>the draw number &quot;%1&quot; is not a whole number</source>
        <translation>el número de sorteo «%1» no es un número entero</translation>
    </message>
    <message>
        <source>the team bonus &quot;%1&quot; is not one of 0, 0.25, 0.50, 0.75, 1</source>
        <translation>la bonificación de equipo «%1» no es una de 0, 0.25, 0.50, 0.75, 1</translation>
    </message>
    <message>
        <source>the figures score &quot;%1&quot; is not a number from 0 to 100</source>
        <translation>la puntuación de figuras «%1» no es un número de 0 a 100</translation>
    </message>
    <message>
        <source>(or %1)</source>
        <translation>(o %1)</translation>
    </message>
    <message>
        <source>The file is empty: it needs a header line naming its columns</source>
        <translation>El archivo está vacío: necesita una línea de encabezado que nombre sus columnas</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>; the known columns are %1</source>
        <translation>; las columnas conocidas son %1</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is not one of the known columns</source>
        <translation>la columna «%1» no es una de las columnas conocidas</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is named twice (&quot;%2&quot; and &quot;%3&quot;)</source>
        <translation>la columna «%1» aparece dos veces («%2» y «%3»)</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>falta la columna «%1»</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing (or choose it for the whole file)</source>
        <translation>falta la columna «%1» (o elíjala para todo el archivo)</translation>
    </message>
    <message>
        <source>%1 fields where the header names %2</source>
        <translation>%1 campos donde el encabezado nombra %2</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; save it as UTF-8 (CSV UTF-8)</source>
        <translation>el archivo es texto UTF-16; guárdelo como UTF-8 (CSV UTF-8)</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text; save it as UTF-8 (CSV UTF-8)</source>
        <translation>el archivo no es texto UTF-8; guárdelo como UTF-8 (CSV UTF-8)</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>un campo entre comillas nunca se cierra</translation>
    </message>
    <message>
        <source>text follows a closing double quote</source>
        <translation>hay texto después de unas comillas de cierre</translation>
    </message>
    <message>
        <source>a double quote inside a field that is not quoted</source>
        <translation>unas comillas dentro de un campo sin comillas</translation>
    </message>
    <message>
        <source>more than %1 columns</source>
        <translation>más de %1 columnas</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is too large to import (%2 MB; the limit is %3 MB)</source>
        <translation>El archivo %1 es demasiado grande para importarlo (%2 MB; el límite es %3 MB)</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>The meet could not be written: %1</source>
        <translation>No se pudo escribir la competición: %1</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>The start order could not be drawn: %1</source>
        <translation>No se pudo sortear el orden de salida: %1</translation>
    </message>
    <message>
        <source>The start order could not be drawn; nothing was changed. %1</source>
        <translation>No se pudo sortear el orden de salida; no se cambió nada. %1</translation>
    </message>
    <message>
        <source>%1 - Free Routine</source>
        <translation>%1 - Rutina libre</translation>
    </message>
    <message>
        <source>%1 - Technical Routine</source>
        <translation>%1 - Rutina técnica</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Semilla:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Método:</translation>
    </message>
    <message>
        <source>Drawn at (UTC):</source>
        <translation>Sorteado el (UTC):</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Draw Record</source>
        <translation>Acta del sorteo</translation>
    </message>
</context>
<context>
    <name>interchange::DrawStartOrderDialog</name>
    <message>
        <source>Draw Start Order</source>
        <translation>Sortear el orden de salida</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Free Routine</source>
        <translation>Rutina libre</translation>
    </message>
    <message>
        <source>Technical Routine</source>
        <translation>Rutina técnica</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Rutina</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Semilla:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Sortear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>La semilla debe ser un número entero de 0 a 18446744073709551615.</translation>
    </message>
    <message>
        <source>Start order drawn with seed %1. %2</source>
        <translation>Orden de salida sorteado con la semilla %1. %2</translation>
    </message>
    <message>
        <source>Start order drawn with seed %1. Draw Record: %2</source>
        <translation>Orden de salida sorteado con la semilla %1. Acta del sorteo: %2</translation>
    </message>
</context>
<context>
    <name>interchange::ImportEntriesDialog</name>
    <message>
        <source>Import Entries</source>
        <translation>Importar inscripciones</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Event for lines that name none</source>
        <translation>Prueba para las líneas que no nombran ninguna</translation>
    </message>
    <message>
        <source>Routine for lines that name none</source>
        <translation>Rutina para las líneas que no nombran ninguna</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Prueba:</translation>
    </message>
    <message>
        <source>&amp;Routine:</source>
        <translation>&amp;Rutina:</translation>
    </message>
    <message>
        <source>How the columns were read</source>
        <translation>Cómo se leyeron las columnas</translation>
    </message>
    <message>
        <source>Lines of the file and what each will do</source>
        <translation>Líneas del archivo y lo que hará cada una</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Entries (*.csv *.txt);;All files (*)</source>
        <translation>Inscripciones (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>judges::JudgePage</name>
    <message>
        <source>Waiting for the next entry</source>
        <translation>Esperando la siguiente inscripción</translation>
    </message>
    <message>
        <source>Received %1 for </source>
        <translation>Recibido %1 para </translation>
    </message>
    <message>
        <source>Accepted %1 for </source>
        <translation>Aceptado %1 para </translation>
    </message>
    <message>
        <source>No network: the mark will be sent again.</source>
        <translation>Sin red: la nota se enviará de nuevo.</translation>
    </message>
    <message>
        <source>Waiting to send %1</source>
        <translation>Pendiente de enviar: %1</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Sin red</translation>
    </message>
    <message>
        <source>A mark is 0.0 to 10.0 in tenths.</source>
        <translation>Una nota va de 0.0 a 10.0, en décimas.</translation>
    </message>
    <message>
        <source>No entry is being scored.</source>
        <translation>No se está puntuando ninguna inscripción.</translation>
    </message>
    <message>
        <source>Judge %1 — Panel %2</source>
        <translation>Juez %1 — Panel %2</translation>
    </message>
    <message>
        <source>Judge</source>
        <translation>Juez</translation>
    </message>
    <message>
        <source>Judge&apos;s device</source>
        <translation>Dispositivo del juez</translation>
    </message>
    <message>
        <source>PIN shown at the desk</source>
        <translation>PIN mostrado en la mesa</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Emparejar</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>This device is not paired with a seat. Ask the desk for a PIN.</source>
        <translation>Este dispositivo no está vinculado a ningún puesto de juez. Pida un PIN a la mesa.</translation>
    </message>
    <message>
        <source>The mark could not be read.</source>
        <translation>No se pudo leer la nota.</translation>
    </message>
    <message>
        <source>The seat could not be read.</source>
        <translation>No se pudo leer el puesto de juez.</translation>
    </message>
    <message>
        <source>Wrong PIN.</source>
        <translation>PIN incorrecto.</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Try again in a minute.</source>
        <translation>Demasiados PIN incorrectos. Inténtelo de nuevo en un minuto.</translation>
    </message>
    <message>
        <source>No entry is being scored; the mark was not recorded.</source>
        <translation>No se está puntuando ninguna inscripción; la nota no se registró.</translation>
    </message>
    <message>
        <source>That entry is no longer being scored; the mark was not recorded.</source>
        <translation>Esa inscripción ya no se está puntuando; la nota no se registró.</translation>
    </message>
    <message>
        <source>This seat does not judge the routine being scored.</source>
        <translation>Este puesto no juzga la rutina que se está puntuando.</translation>
    </message>
    <message>
        <source>This seat takes marks from its console only; the mark was not recorded.</source>
        <translation>Este puesto solo toma notas de su consola; la nota no se registró.</translation>
    </message>
    <message>
        <source>No mark was sent: a mark is 0.0 to 10.0 in tenths.</source>
        <translation>No se envió ninguna nota: una nota va de 0.0 a 10.0, en décimas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mark: a mark is 0.0 to 10.0 in tenths.</source>
        <translation>«%1» no es una nota: una nota va de 0.0 a 10.0, en décimas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mark.</source>
        <translation>«%1» no es una nota.</translation>
    </message>
    <message>
        <source>Judge %1 — %2</source>
        <translation>Juez %1 — %2</translation>
    </message>
</context>
<context>
    <name>judges::JudgesDialog</name>
    <message>
        <source>none; PIN voided after %1 wrong tries.</source>
        <translation>ninguno; PIN anulado tras %1 intentos erróneos.</translation>
    </message>
    <message>
        <source>none; PIN expired (unused for %1 minutes).</source>
        <translation>ninguno; PIN caducado (sin usar durante %1 minutos).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Judge %1 — %2</source>
        <extracomment>A judge&apos;s seat: &quot;Judge 3 — Artistic Impression&quot;.</extracomment>
        <translation>Juez %1 — %2</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Judges&apos; Devices</source>
        <translation>Dispositivos de los jueces</translation>
    </message>
    <message>
        <source>Where judges&apos; devices connect</source>
        <translation>Dónde se conectan los dispositivos de los jueces</translation>
    </message>
    <message>
        <source>Judges&apos; seats</source>
        <translation>Puestos de los jueces</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Marks from</source>
        <translation>Notas desde</translation>
    </message>
    <message>
        <source>One-time PIN of the seat</source>
        <translation>PIN de un solo uso del puesto</translation>
    </message>
    <message>
        <source>QR code of the judge&apos;s page</source>
        <translation>Código QR de la página del juez</translation>
    </message>
    <message>
        <source>&amp;New PIN</source>
        <translation>&amp;Nuevo PIN</translation>
    </message>
    <message>
        <source>New PIN for the seat</source>
        <translation>Nuevo PIN para el puesto</translation>
    </message>
    <message>
        <source>&amp;Revoke</source>
        <translation>&amp;Revocar</translation>
    </message>
    <message>
        <source>Revoke the seat&apos;s device</source>
        <translation>Revocar el dispositivo del puesto</translation>
    </message>
    <message>
        <source>HTTPS certificate file</source>
        <translation>Archivo del certificado HTTPS</translation>
    </message>
    <message>
        <source>HTTPS key file</source>
        <translation>Archivo de la clave HTTPS</translation>
    </message>
    <message>
        <source>Use &amp;HTTPS</source>
        <translation>Usar &amp;HTTPS</translation>
    </message>
    <message>
        <source>Serve HTTPS with this certificate and key</source>
        <translation>Servir HTTPS con este certificado y clave</translation>
    </message>
    <message>
        <source>With both files empty, the pages go back to plain HTTP.</source>
        <translation>Con ambos archivos vacíos, las páginas vuelven a HTTP simple.</translation>
    </message>
    <message>
        <source>HTTPS certificate (PEM):</source>
        <translation>Certificado HTTPS (PEM):</translation>
    </message>
    <message>
        <source>HTTPS key (PEM):</source>
        <translation>Clave HTTPS (PEM):</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Judges&apos; devices reach the station through the live results server, which is off. Turn it on under &quot;Options&quot; &gt; &quot;Live Results...&quot; first.</source>
        <translation>Los dispositivos de los jueces llegan a la estación a través del servidor de resultados en directo, que está apagado. Actívelo primero en «Opciones» &gt; «Resultados en directo...».</translation>
    </message>
    <message>
        <source>Judges open %1 and pair with their seat&apos;s PIN.
Marks travel encrypted (HTTPS).</source>
        <translation>Los jueces abren %1 y se emparejan con el PIN de su puesto.
Las notas viajan cifradas (HTTPS).</translation>
    </message>
    <message>
        <source>Judges open %1 and pair with their seat&apos;s PIN.
Marks travel unencrypted on the local network.</source>
        <translation>Los jueces abren %1 y se emparejan con el PIN de su puesto.
Las notas viajan sin cifrar por la red local.</translation>
    </message>
    <message>
        <source>paired, present</source>
        <translation>emparejado, presente</translation>
    </message>
    <message>
        <source>paired, lost</source>
        <translation>emparejado, perdido</translation>
    </message>
    <message>
        <source>%1: %2 Press New PIN for another.</source>
        <translation>%1: %2 Pulse Nuevo PIN para obtener otro.</translation>
    </message>
    <message>
        <source>Marks from, %1</source>
        <translation>Notas desde, %1</translation>
    </message>
    <message>
        <source>%1: PIN %2</source>
        <translation>%1: PIN %2</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>The meet&apos;s lock file %1 cannot be opened (%2), so the meet cannot be kept from a second station. Check the data folder&apos;s permissions.</source>
        <translation>El archivo de bloqueo de la competición %1 no se puede abrir (%2), así que no se puede impedir que una segunda estación la abra. Compruebe los permisos de la carpeta de datos.</translation>
    </message>
    <message>
        <source>The meet in %1 is already open in another Aquavox station.</source>
        <translation>La competición de %1 ya está abierta en otra estación Aquavox.</translation>
    </message>
    <message>
        <source>%1 is already running!</source>
        <translation>¡%1 ya se está ejecutando!</translation>
    </message>
    <message>
        <source>The station&apos;s lock file %1 cannot be opened (%2).</source>
        <translation>El archivo de bloqueo de la estación %1 no se puede abrir (%2).</translation>
    </message>
</context>
<context>
    <name>record</name>
    <message>
        <source>record unreadable</source>
        <translation>registro ilegible</translation>
    </message>
    <message>
        <source>record broken at record %1 (%2)</source>
        <translation>registro roto en el asiento %1 (%2)</translation>
    </message>
    <message>
        <source>record does not match the stored scores (%1 value)</source>
        <translation>el registro no coincide con las puntuaciones guardadas (valores: %1)</translation>
    </message>
    <message>
        <source>record does not match the stored scores (%1 values)</source>
        <translation>el registro no coincide con las puntuaciones guardadas (valores: %1)</translation>
    </message>
    <message>
        <source>record verified</source>
        <translation>registro verificado</translation>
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
    <message>
        <source>. Record head: %1</source>
        <translation>. Cabeza del registro: %1</translation>
    </message>
    <message>
        <source>Change record: %1</source>
        <translation>Registro de cambios: %1</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Generado el %1</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Open age group</source>
        <translation>Categoría de edad absoluta</translation>
    </message>
    <message>
        <source>Marks in parentheses were dropped by the trimmed mean.</source>
        <translation>Las notas entre paréntesis se descartaron en la media recortada.</translation>
    </message>
    <message>
        <source>Free Routine</source>
        <translation>Rutina libre</translation>
    </message>
    <message>
        <source>Technical Routine</source>
        <translation>Rutina técnica</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Tech. Pen.</source>
        <translation>Pen. téc.</translation>
    </message>
    <message>
        <source>Time Pen.</source>
        <translation>Pen. tiempo</translation>
    </message>
    <message>
        <source>Team Pen.</source>
        <translation>Pen. equipo</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Integrantes</translation>
    </message>
    <message>
        <source>Not yet scored</source>
        <translation>Aún sin puntuar</translation>
    </message>
    <message>
        <source>Panel scores</source>
        <translation>Puntuaciones de los paneles</translation>
    </message>
    <message>
        <source>Technical penalty</source>
        <translation>Penalización técnica</translation>
    </message>
    <message>
        <source>Time penalty</source>
        <translation>Penalización de tiempo</translation>
    </message>
    <message>
        <source>Team penalty</source>
        <translation>Penalización de equipo</translation>
    </message>
    <message>
        <source>Team bonus</source>
        <translation>Bonificación de equipo</translation>
    </message>
    <message>
        <source>Routine total</source>
        <translation>Total de la rutina</translation>
    </message>
    <message>
        <source>Weighted (%1%)</source>
        <translation>Ponderado (%1 %)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>; reason: %1</source>
        <translation>; motivo: %1</translation>
    </message>
    <message>
        <source>%1, judge %2</source>
        <translation>%1, juez %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>Puntuación de %1</translation>
    </message>
    <message>
        <source>Correction, %1</source>
        <translation>Corrección, %1</translation>
    </message>
    <message>
        <source> Figures Results </source>
        <translation>Resultados de figuras</translation>
    </message>
    <message>
        <source>Technical Results - By Draw </source>
        <translation>Resultados rutina técnica – por sorteo</translation>
    </message>
    <message>
        <source>Technical Results - By Rank </source>
        <translation>Resultados rutina técnica – por puesto</translation>
    </message>
    <message>
        <source>Free Results - By Draw </source>
        <translation>Resultados rutina libre – por sorteo</translation>
    </message>
    <message>
        <source>Free Results - By Rank </source>
        <translation>Resultados rutina libre – por puesto</translation>
    </message>
    <message>
        <source>Total Results</source>
        <translation>Resultados finales</translation>
    </message>
    <message>
        <source>Marks and Corrections</source>
        <translation>Notas y correcciones</translation>
    </message>
    <message>
        <source>Score Sheets</source>
        <translation>Hojas de puntuación</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continuación)</translation>
    </message>
    <message>
        <source>Referee</source>
        <translation>Juez árbitro</translation>
    </message>
    <message>
        <source>Chief Recorder</source>
        <translation>Secretario principal</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Record head: %1</source>
        <translation>Cabeza del registro: %1</translation>
    </message>
    <message>
        <source>Unofficial</source>
        <translation>No oficial</translation>
    </message>
    <message>
        <source>Official — confirmed by %1</source>
        <translation>Oficial — confirmado por %1</translation>
    </message>
    <message>
        <source>record verified</source>
        <translation>registro verificado</translation>
    </message>
    <message>
        <source>record unreadable</source>
        <translation>registro ilegible</translation>
    </message>
    <message>
        <source>Figures score</source>
        <translation>Puntuación de figuras</translation>
    </message>
</context>
<context>
    <name>reports::PageFiles</name>
    <message>
        <source>Unable to write the report file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo de informe &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>cannot be created</source>
        <translation>no se puede crear</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>the logo is missing from the program</source>
        <translation>falta el logotipo en el programa</translation>
    </message>
</context>
<context>
    <name>reports::ReportRun</name>
    <message>
        <source>Use Technical draw order?</source>
        <translation>¿Usar el orden de salida de la rutina técnica?</translation>
    </message>
    <message>
        <source>Unable to read the event &quot;%1&quot;; its report was not written.</source>
        <translation>No se puede leer la prueba &quot;%1&quot;; su informe no se escribió.</translation>
    </message>
    <message>
        <source>Unable to write %1: the PDF could not be made.</source>
        <translation>No se puede escribir %1: no se pudo crear el PDF.</translation>
    </message>
    <message>
        <source>Unable to write %1: the folder cannot be made.</source>
        <translation>No se puede escribir %1: no se puede crear la carpeta.</translation>
    </message>
    <message>
        <source>The report of &quot;%1&quot; could not be printed.</source>
        <translation>No se pudo imprimir el informe de &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>safety::BackupFeature</name>
    <message>
        <source>&amp;Back Up Now</source>
        <translation>&amp;Hacer copia ahora</translation>
    </message>
    <message>
        <source>Backup &amp;Settings...</source>
        <translation>&amp;Ajustes de copia de seguridad...</translation>
    </message>
    <message>
        <source>Res&amp;tore from Backup...</source>
        <translation>Res&amp;taurar copia de seguridad...</translation>
    </message>
    <message>
        <source>No backup was taken: %1</source>
        <translation>No se hizo ninguna copia de seguridad: %1</translation>
    </message>
    <message>
        <source>The meet was backed up to %1</source>
        <translation>La competición se copió en %1</translation>
    </message>
    <message>
        <source>There is no backup in %1</source>
        <translation>No hay ninguna copia de seguridad en %1</translation>
    </message>
</context>
<context>
    <name>safety::BackupService</name>
    <message>
        <source>A backup of the meet could not be taken (%1). Scoring goes on; check the backup folder in File &gt; Backup Settings...</source>
        <translation>No se pudo hacer una copia de seguridad de la competición (%1). La puntuación continúa; revise la carpeta de copias en Archivo &gt; Ajustes de copia de seguridad...</translation>
    </message>
</context>
<context>
    <name>safety::BackupSettingsDialog</name>
    <message>
        <source>Backup folder</source>
        <translation>Carpeta de copias de seguridad</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Ajustes de copia de seguridad</translation>
    </message>
    <message>
        <source>Backup folder:</source>
        <translation>Carpeta de copias de seguridad:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>A copy of the meet is taken within 10 seconds of every accepted score and every change; the last 20 and one per hour are kept.</source>
        <translation>Se hace una copia de la competición en los 10 segundos siguientes a cada puntuación aceptada y a cada cambio; se guardan las 20 últimas y una por hora.</translation>
    </message>
</context>
<context>
    <name>safety::DamagedMeet</name>
    <message>
        <source>

There is no backup of the meet in %1.</source>
        <translation>

No hay ninguna copia de seguridad de la competición en %1.</translation>
    </message>
    <message>
        <source>

The latest backup is %1. Choose a backup to put in place now? The damaged file is saved aside first. (Without the window: quit and run aquavox restore &quot;%1&quot;)</source>
        <translation>

La última copia de seguridad es %1. ¿Elegir ahora una copia para ponerla en su lugar? Antes se aparta el archivo dañado. (Sin la ventana: salga y ejecute aquavox restore &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>The meet file %1 is damaged: %2. No more scores are stored in it.</source>
        <translation>El archivo de la competición %1 está dañado: %2. Ya no se guardan puntuaciones en él.</translation>
    </message>
    <message>
        <source>

The latest backup is %1. File &gt; Restore from Backup... puts a backup in place; the damaged file is saved aside first.</source>
        <translation>

La última copia de seguridad es %1. Archivo &gt; Restaurar copia de seguridad... pone una copia en su lugar; antes se aparta el archivo dañado.</translation>
    </message>
</context>
<context>
    <name>safety::LostMeetFile</name>
    <message>
        <source>Scoring stopped: %1. </source>
        <translation>Puntuación detenida: %1. </translation>
    </message>
    <message>
        <source>The station could not put the meet back (%1), so it stores nothing more. Do not close the station: it still holds every accepted score. Free the data folder and choose File &gt; Back Up Now.</source>
        <translation>El puesto no pudo volver a poner la competición en su lugar (%1), así que ya no guarda nada. No cierre el puesto: aún conserva todas las puntuaciones aceptadas. Libere la carpeta de datos y elija Archivo &gt; Hacer copia ahora.</translation>
    </message>
    <message>
        <source>The meet as this station held it, with every accepted score, is back at %1.</source>
        <translation>La competición tal como la tenía este puesto, con todas las puntuaciones aceptadas, vuelve a estar en %1.</translation>
    </message>
    <message>
        <source> The file that was found there is kept as %1.</source>
        <translation> El archivo que se encontró allí se guarda como %1.</translation>
    </message>
    <message>
        <source> The last change was not stored: do it again (press Accept again, or repeat the command).</source>
        <translation> El último cambio no se guardó: vuelva a hacerlo (pulse de nuevo Aceptar o repita la orden).</translation>
    </message>
</context>
<context>
    <name>safety::MeetFileAtStart</name>
    <message>
        <source>The meet&apos;s files were readable by other users and are now the user&apos;s alone (folder 0700, files 0600): %1</source>
        <translation>Otros usuarios podían leer los archivos de la competición; ahora son solo del usuario (carpeta 0700, archivos 0600): %1</translation>
    </message>
    <message>
        <source>The meet file %1 is missing, but the backup folder %2 holds copies of a meet.

Put the newest sound copy (%3) in place? Yes restores it; No starts a new, empty meet.</source>
        <translation>Falta el archivo de la competición %1, pero la carpeta de copias %2 contiene copias de una competición.

¿Poner en su lugar la copia sana más reciente (%3)? Sí la restaura; No empieza una competición nueva y vacía.</translation>
    </message>
    <message>
        <source>The meet file %1 is empty, but the backup folder %2 holds copies of a meet.

Put the newest sound copy (%3) in place? Yes restores it; No starts a new, empty meet.</source>
        <translation>El archivo de la competición %1 está vacío, pero la carpeta de copias %2 contiene copias de una competición.

¿Poner en su lugar la copia sana más reciente (%3)? Sí la restaura; No empieza una competición nueva y vacía.</translation>
    </message>
    <message>
        <source>The backup was not restored: %1</source>
        <translation>La copia de seguridad no se restauró: %1</translation>
    </message>
</context>
<context>
    <name>safety::RecordCheck</name>
    <message>
        <source>Change record: not checked (%1)</source>
        <translation>Registro de cambios: sin comprobar (%1)</translation>
    </message>
    <message>
        <source>The meet&apos;s change record could not be checked: %1</source>
        <translation>No se pudo comprobar el registro de cambios de la competición: %1</translation>
    </message>
    <message>
        <source>Change record: %1, head %2</source>
        <translation>Registro de cambios: %1, cabeza %2</translation>
    </message>
    <message>
        <source>Change record: %1</source>
        <translation>Registro de cambios: %1</translation>
    </message>
    <message>
        <source>The meet&apos;s change record does not hold: %1. Results printed from this meet cannot be proved by it; aquavox check says more.</source>
        <translation>El registro de cambios de la competición no es íntegro: %1. Los resultados impresos de esta competición no se pueden probar con él; aquavox check da más detalles.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>free routine</source>
        <translation>rutina libre</translation>
    </message>
    <message>
        <source>technical routine</source>
        <translation>rutina técnica</translation>
    </message>
    <message>
        <source>1 value differs</source>
        <translation>1 valor difiere</translation>
    </message>
    <message numerus="yes">
        <source>%n values differ</source>
        <translation>
            <numerusform>%n valor difiere</numerusform>
            <numerusform>%n valores difieren</numerusform>
        </translation>
    </message>
    <message>
        <source>The stored scores do not match the meet&apos;s change record: %1, the first in %2 (%3), %4: %5 is %6, the record says %7. The meet file was changed outside the station; aquavox check lists every value.</source>
        <translation>Las puntuaciones guardadas no coinciden con el registro de cambios de la competición: %1, el primero en %2 (%3), %4: %5 es %6, el registro dice %7. El archivo de la competición se cambió fuera del puesto; aquavox check enumera cada valor.</translation>
    </message>
</context>
<context>
    <name>safety::RestoreDialog</name>
    <message>
        <source>none (there is no meet file)</source>
        <translation>ninguna (no hay archivo de la competición)</translation>
    </message>
    <message>
        <source>unknown (the file cannot be read)</source>
        <translation>desconocido (no se puede leer el archivo)</translation>
    </message>
    <message>
        <source>Replace the meet with the backup of %1?
Entries scored in the backup: %2
Entries scored in the meet now: %3
The current meet file is saved aside first.</source>
        <translation>¿Sustituir la competición por la copia de seguridad del %1?
Inscripciones puntuadas en la copia: %2
Inscripciones puntuadas ahora en la competición: %3
Antes se aparta el archivo actual de la competición.</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Entries scored</source>
        <translation>Inscripciones puntuadas</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The current meet file is saved aside first; nothing is deleted.</source>
        <translation>Antes se aparta el archivo actual de la competición; no se borra nada.</translation>
    </message>
    <message>
        <source>The backup %1 is a copy of another meet, not of the meet in %2. Put it in place all the same? The current meet file is saved aside first.</source>
        <translation>La copia de seguridad %1 es de otra competición, no de la de %2. ¿Ponerla en su lugar de todos modos? Antes se aparta el archivo actual de la competición.</translation>
    </message>
    <message>
        <source>The backup was not restored: %1</source>
        <translation>La copia de seguridad no se restauró: %1</translation>
    </message>
    <message>
        <source>The meet was restored from %1. The file it replaced is kept as %2</source>
        <translation>La competición se restauró desde %1. El archivo sustituido se guarda como %2</translation>
    </message>
</context>
<context>
    <name>scoring</name>
    <message>
        <source>Execution</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Overall Impression</source>
        <translation>Impresión general</translation>
    </message>
    <message>
        <source>Technical Merit</source>
        <translation>Mérito técnico</translation>
    </message>
    <message>
        <source>Artistic Impression</source>
        <translation>Impresión artística</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Artistic</source>
        <translation>Artístico</translation>
    </message>
    <message>
        <source>All judges scores must be entered!</source>
        <translation>¡Hay que introducir las notas de todos los jueces!</translation>
    </message>
    <message>
        <source>Invalid Technical Total!</source>
        <translation>¡Total técnico no válido!</translation>
    </message>
    <message>
        <source>Invalid Artistic Total!</source>
        <translation>¡Total artístico no válido!</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>No event open: Event &gt; New Event... (Ctrl+N) or Open Event... (Ctrl+O)</source>
        <translation>Ninguna prueba abierta: Prueba &gt; Nueva prueba... (Ctrl+N) o Abrir prueba... (Ctrl+O)</translation>
    </message>
    <message>
        <source>No entries in the draw order: Add (Ctrl+A) below the list, or right-click the list &gt; Add Swimmer</source>
        <translation>No hay inscripciones en el orden de salida: Añadir (Ctrl+A) bajo la lista, o clic derecho en la lista &gt; Añadir inscripción</translation>
    </message>
    <message>
        <source>Row %1 of %2 could not be read</source>
        <translation>No se pudo leer la fila %1 de %2</translation>
    </message>
    <message>
        <source>No port set up: Options &gt; Communications... &gt; Setup</source>
        <translation>Ningún puerto configurado: Opciones &gt; Comunicaciones... &gt; Configuración</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: Options &gt; Communications... &gt; Setup</source>
        <translation>No se puede abrir el puerto %1: Opciones &gt; Comunicaciones... &gt; Configuración</translation>
    </message>
    <message>
        <source>No answer for %1 s</source>
        <translation>Sin respuesta desde hace %1 s</translation>
    </message>
    <message>
        <source>Waiting for the console on %1</source>
        <translation>Esperando la consola en %1</translation>
    </message>
    <message>
        <source>Console answering</source>
        <translation>La consola responde</translation>
    </message>
</context>
<context>
    <name>web::LiveEventTypes</name>
    <message>
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Duet</source>
        <translation>Dúo</translation>
    </message>
    <message>
        <source>Trio</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Combinado</translation>
    </message>
</context>
<context>
    <name>web::LivePages</name>
    <message>
        <source>Technical routine</source>
        <translation>Rutina técnica</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Rutina libre</translation>
    </message>
    <message>
        <source>Unofficial</source>
        <translation>No oficial</translation>
    </message>
    <message>
        <source>Official — confirmed by %1</source>
        <translation>Oficial — confirmado por %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Absoluta</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Todas las pruebas</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Record head: %1</source>
        <translation>Cabeza del registro: %1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Age group</source>
        <translation>Categoría de edad</translation>
    </message>
    <message>
        <source>Pen.</source>
        <translation>Pen.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Live results</source>
        <translation>Resultados en directo</translation>
    </message>
    <message>
        <source>No events yet.</source>
        <translation>Todavía no hay pruebas.</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <source>Now scoring</source>
        <translation>Puntuando ahora</translation>
    </message>
    <message>
        <source>Page %1 of %2:</source>
        <translation>Página %1 de %2:</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>No standings on this page.</source>
        <translation>No hay clasificación en esta página.</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>Todavía no hay inscripciones.</translation>
    </message>
    <message>
        <source>Free routine: start list</source>
        <translation>Rutina libre: orden de salida</translation>
    </message>
    <message>
        <source>Technical routine: start list</source>
        <translation>Rutina técnica: orden de salida</translation>
    </message>
    <message>
        <source>Waiting for the scoreboard</source>
        <translation>Esperando el marcador</translation>
    </message>
    <message>
        <source>Not yet scored</source>
        <translation>Aún sin puntuar</translation>
    </message>
    <message>
        <source>Penalties %1</source>
        <translation>Penalizaciones %1</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>Puesto %1</translation>
    </message>
    <message>
        <source>Overall %1</source>
        <translation>Total general %1</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Reconectando…</translation>
    </message>
</context>
<context>
    <name>web::LiveResultsDialog</name>
    <message>
        <source>Folder for the live pages</source>
        <translation>Carpeta de las páginas en directo</translation>
    </message>
    <message>
        <source>Live Results</source>
        <translation>Resultados en directo</translation>
    </message>
    <message>
        <source>Serve live results on the network</source>
        <translation>Servir los resultados en directo en la red</translation>
    </message>
    <message>
        <source>Network address to serve on</source>
        <translation>Dirección de red en la que servir</translation>
    </message>
    <message>
        <source>All interfaces</source>
        <translation>Todas las interfaces</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Address of the live pages</source>
        <translation>Dirección de las páginas en directo</translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation>Código QR de la dirección</translation>
    </message>
    <message>
        <source>Folder the pages are also written into</source>
        <translation>Carpeta donde también se escriben las páginas</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Elegir la carpeta</translation>
    </message>
    <message>
        <source>Seconds the video overlay shows a result</source>
        <translation>Segundos que la superposición de vídeo muestra un resultado</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Also write the pages into:</source>
        <translation>Escribir también las páginas en:</translation>
    </message>
    <message>
        <source>Video overlay shows a result for:</source>
        <translation>La superposición de vídeo muestra un resultado durante:</translation>
    </message>
    <message>
        <source>The pages and their live updates use this one port. Anyone on the network can read them; nothing can be changed through them.</source>
        <translation>Las páginas y sus actualizaciones en directo usan solo este puerto. Cualquiera en la red puede leerlas; nada se puede cambiar a través de ellas.</translation>
    </message>
    <message>
        <source>Live results are off.</source>
        <translation>Los resultados en directo están desactivados.</translation>
    </message>
    <message>
        <source>Spectators open %1</source>
        <translation>El público abre %1</translation>
    </message>
</context>
<context>
    <name>web::LiveResultsFeature</name>
    <message>
        <source>Live results are not served: %1</source>
        <translation>Los resultados en directo no se sirven: %1</translation>
    </message>
    <message>
        <source>&amp;Live Results...</source>
        <translation>Resultados en &amp;directo...</translation>
    </message>
    <message>
        <source>HTTPS cannot be used: %1</source>
        <translation>No se puede usar HTTPS: %1</translation>
    </message>
</context>
<context>
    <name>web::StagePages</name>
    <message>
        <source>Standing %1</source>
        <translation>Puesto %1</translation>
    </message>
    <message>
        <source> in </source>
        <translation> en la categoría </translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>No event is open.</source>
        <translation>No hay ninguna prueba abierta.</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>No entry is current.</source>
        <translation>No hay ninguna inscripción en curso.</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Última puntuación</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>No entry after this one.</source>
        <translation>No hay más inscripciones después de esta.</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Rótulos de vídeo</translation>
    </message>
    <message>
        <source>Announcer</source>
        <translation>Locutor</translation>
    </message>
</context>
</TS>
