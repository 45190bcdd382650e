void __fastcall TReglages::FormKeyPress(TObject *Sender, char &Key)
{// v2.1 (nécessite KeyPreview à true)
  if (Key == VK_ESCAPE) Close();
}
