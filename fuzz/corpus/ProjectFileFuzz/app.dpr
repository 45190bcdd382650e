program App;
uses
  Main in 'Main.pas' {MainForm};
{$R *.res}
begin
end.
