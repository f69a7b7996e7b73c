left Mayor = MC
right Moss = Site5StaffB
right Stranger = MysteryMan

[Site5StaffBLv1]
Moss: I've come about the job. Saw the notice and set straight off. | 일자리 보고 왔네. 공고 보자마자 곧장 출발했지.
Mayor: That notice went up on my very first day. | 그 공고는 제가 부임한 첫날 붙인 건데요.
Moss: It's uphill. | 오르막이라서.
Mayor: As it happens, we do need someone to gather the coins up here. | 마침 이 위쪽에서 동전 걷어 줄 분이 필요해요.
Moss: Coins don't run. That suits me. Moss is the name. I used to do the lamps. | 동전은 안 도망가니 딱이구먼. 이끼라 하네. 예전엔 가로등지기였지.
Moss: No, I'll not put the lantern down, thank you. It's spoken for. | 아니, 이 초롱은 안 내려놓을 걸세. 임자가 있거든.

[Site5StaffBLv4]
Moss: That was the bandstand, there. And there, a woman sold hot plums. | 저긴 악대 자리였지. 저기선 웬 아낙이 구운 자두를 팔았고.
Mayor: Was it very different, the old town? | 옛 마을은 많이 달랐나요?
Moss: Same noise. That's what I missed. Folk wanting things, and getting them. | 소리는 똑같아. 그게 그리웠네. 왁자지껄 사고파는 소리.
? Why is your lantern lit at noon? | 대낮에 왜 초롱을 켜 두세요?
? Who is the lantern for? | 그 초롱 임자는 누구예요?
Moss: This flame's off the last lamp in Brindlemoor. I took it the night we shut. | 브린들무어 마지막 등에서 옮긴 불일세. 문 닫던 날 밤에.
Moss: Eleven years, and never out. When it rains I take it in with me. It's snug. | 십일 년간 한 번도 안 꺼뜨렸네. 비 오면 등딱지에 들이고.

[Site5StaffBLv7]
Moss: The old mayor was a badger. Good sort. Terrible at hide-and-seek. | 옛 촌장은 오소리였네. 좋은 양반이지. 숨바꼭질은 영 못했고.
Mayor: What became of him? | 그분은 어떻게 되셨어요?
Moss: Blamed himself when the new road went round us. Couldn't look us in the eye. | 새 길이 마을을 비켜 간 걸 제 탓으로 여겼어. 고개를 못 들더군.
Moss: He said, "Keep a light, Moss, and I'll be back for it when I've put things right." | "불씨를 지켜 주게. 바로잡고 나서 찾으러 오겠네" 했지.
Mayor: Did he wear a long coat? And dark glasses? | 혹시 긴 외투에 검은 안경을 쓰셨나요?
Moss: You mean him behind that bush, every evening? Aye. I've known for months. | 저녁마다 저 덤불 뒤에 있는 이 말인가? 진작 알았네.
Stranger: There is nobody in this bush. | 이 덤불에는 아무도 없다네.
? Shall I fetch him out? | 제가 모셔 올까요?
? Why doesn't he come over? | 왜 이리 안 오실까요?
Moss: He thinks it was you put things right, and not him. So he's not earned it. | 바로잡은 건 자네지 자기가 아니라는 게야. 자격이 없다고.
Moss: Leave him be. I'm on my way over. Started Tuesday. | 그냥 두게. 내가 가는 중이니. 화요일에 출발했네.

[Site5StaffBLv10]
Moss: Evening, bush. I've a lantern here for the old mayor. | 안녕하신가, 덤불. 옛 촌장한테 줄 초롱을 가져왔네.
Stranger: He doesn't deserve it. I hear. He never built so much as a stall. | 그자는 받을 자격이 없다더군. 노점 하나 못 세웠으니.
Moss: Stood at the roadside eleven years, though, asking every soul who passed. | 그래도 십일 년을 길가에 서서 지나는 이마다 붙잡고 물었지.
Stranger: Nine thousand said no. He only found one. | 구천 명이 거절했네. 겨우 하나 찾았을 뿐일세.
? One was all it took. | 하나면 충분했잖아요.
? I'm so glad that he asked me. | 저한테 물어봐 주셔서 기뻤어요.
Stranger: ...Bother these glasses, they've steamed up. Friends, prepare for a shock. It is I. | ...안경에 김이 서리는군. 다들 놀라지 말게. 실은, 나일세.
Moss: Never. Here, take it, my arm's gone to sleep. There's one lamp left to light. | 저런, 몰랐구먼. 받게, 팔 저리네. 켤 등이 하나 남았어.
Stranger: The top one. Will you lend a paw, Mayor? It should be both of us. | 꼭대기 등이로군. 같이 들겠나, 촌장? 둘이 켜야 맞지.
Mayor & Stranger: There. Every lamp in Brindlemoor. | 됐다. 브린들무어의 모든 등불.
Mayor: What will you do now, Moss, with both hands free? | 이제 두 손이 비었는데 뭘 하실 거예요, 영감님?
Moss: Clap, I thought. Bear with me. It's coming. | 박수를 칠까 하네. 좀 기다리게. 손이 가는 중일세.
